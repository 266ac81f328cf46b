// The console on which the whole toolkit draws and from which it reads.
#pragma once

#include "platform/console.h"

namespace toolkit {

/// Makes a console the toolkit's for as long as it lives. A program's `main`, or a test, holds one.
class ConsoleInUse {
public:
    explicit ConsoleInUse(platform::Console& installed);
    ~ConsoleInUse();
    ConsoleInUse(const ConsoleInUse&) = delete;
    ConsoleInUse& operator=(const ConsoleInUse&) = delete;

private:
    platform::Console* previous_;
};

/// Throws platform::ConsoleError when none is in use.
platform::Console& console();

/// Puts the screen back as it found it when it goes out of scope.
class SavedScreen {
public:
    SavedScreen() : screen_(console().screen()), saved_(screen_) {}
    ~SavedScreen() { screen_ = saved_; }
    SavedScreen(const SavedScreen&) = delete;
    SavedScreen& operator=(const SavedScreen&) = delete;

private:
    platform::Screen& screen_;
    platform::Screen saved_;
};

}  // namespace toolkit
