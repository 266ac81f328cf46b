#include "toolkit/keyboard.h"

#include "toolkit/console.h"

namespace toolkit {

Key get_key() {
    last_key = console().read_key();
    return last_key;
}

void flush_keyboard() {
    while (console().key_waiting()) {
        console().read_key();
    }
}

void beep() {
    console().bell();
}

}  // namespace toolkit
