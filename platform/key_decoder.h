// From the bytes that xterm, tmux, rxvt, PuTTY and the Linux console send to the PC's key codes.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/keys.h"

namespace platform {

/// Takes the input a byte at a time, so that the caller need never read past the key it wants.
class KeyDecoder {
public:
    void feed(char byte) { bytes_ += byte; }

    /// Takes the first key out, if it is complete.
    std::optional<Key> take_key();

    /// How long to wait for the rest of a key that has begun; nothing when none has.
    std::optional<std::chrono::milliseconds> patience() const;

    /// The rest never came: Esc if that is all there is, otherwise an unknown key.
    Key give_up();

private:
    std::string bytes_;
};

}  // namespace platform
