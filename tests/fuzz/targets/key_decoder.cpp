// The bytes from a terminal. Whatever they are, the decoder makes no keys out of nothing, and Enter still
// gets through afterwards.
#include "platform/key_decoder.h"

#include "tests/fuzz/choices.h"
#include "tests/fuzz/promise.h"

void fuzz::try_input(Choices& choices) {
    platform::KeyDecoder decoder;
    int spare_bytes = 0;
    // No key has the code 0 (a promise below), so 0 is "none yet".
    platform::Key last = 0;
    const auto feed = [&](char byte) {
        decoder.feed(byte);
        ++spare_bytes;
        while (const std::optional<platform::Key> key = decoder.take_key()) {
            promise(--spare_bytes >= 0, "more keys than bytes");
            promise(*key != 0, "a key without a code");
            last = *key;
        }
    };
    while (!choices.used_up()) {
        feed(static_cast<char>(choices.byte()));
    }
    last = 0;
    feed('\r');
    promise(last == platform::key::ENTER && !decoder.patience(), "Enter was swallowed");
}
