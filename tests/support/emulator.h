// What a terminal would show, by libvterm.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/painter.h"

struct VTerm;

namespace test_support {

/// Rows and columns count from 0. Texts are UTF-8.
class Emulator {
public:
    explicit Emulator(platform::WindowSize size = {});
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    void feed(std::string_view bytes);
    void resize(platform::WindowSize size);

    /// A row without its trailing blanks.
    std::string row(int index) const;
    /// Every row, each with a line end.
    std::string text() const;
    bool contains(std::string_view wanted) const { return text().find(wanted) != std::string::npos; }
    /// The characters that have those colours, in reading order: what a menu's bar stands on, for example.
    std::string text_in(platform::Attribute colours) const;

    /// A cell's colours as the PC numbers them; nothing where they are the terminal's own.
    std::optional<platform::Attribute> attribute(platform::Position position) const;

    platform::Position cursor() const;
    /// `none` while it is hidden. The terminal's usual cursor is a block.
    platform::CursorShape cursor_shape() const;
    /// Whether text written now would have the terminal's own colours.
    bool writes_in_default_colours() const;
    int bells() const { return bells_; }

private:
    std::unique_ptr<VTerm, void (*)(VTerm*)> terminal_;
    bool cursor_visible_ = true;
    bool cursor_is_block_ = true;
    int bells_ = 0;
};

}  // namespace test_support
