/*
 * Feeds raw terminal bytes to a KeyDecoder and compares the keys that come out, or looks at how
 * long it is willing to wait. The table tests go through decode(), which acts as the reading loop:
 * it feeds a byte, takes the keys that are ready, and lets the decoder give up once the input
 * ends. No clock runs here, so the end of the bytes stands for a wait that has run out.
 */
#include "platform/key_decoder.h"

#include <map>
#include <sstream>
#include <vector>

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace key;
using Keys = std::vector<Key>;

/// The keys that come out when `bytes` arrive one by one and then nothing more does.
Keys decode(std::string_view bytes) {
    KeyDecoder decoder;
    Keys keys;
    for (const char byte : bytes) {
        decoder.feed(byte);
        // One byte can settle two keys: in "\033\r" the \r shows that the Esc stood alone and is
        // itself Enter, so taking one key per byte could leave keys behind.
        while (const auto key = decoder.take_key()) {
            keys.push_back(*key);
        }
    }
    if (decoder.patience()) {
        keys.push_back(decoder.give_up());
    }
    return keys;
}

TEST(KeyDecoder, KnowsTheKeysOfFiveTerminals) {
    const Keys expected = {UP, DOWN, RIGHT, LEFT, HOME, END, PAGE_UP, PAGE_DOWN, INSERT, DELETE, F1,
                           F2, F3,   F4,    F5,   F6,   F7,  F8,      F9,        F10,    ALT_D};
    // Each follows an Esc.
    const std::map<std::string, std::string> terminals = {
        {"xterm", "[A [B [C [D [H [F [5~ [6~ [2~ [3~ OP OQ OR OS [15~ [17~ [18~ [19~ [20~ [21~ d"},
        {"xterm, keypad", "OA OB OC OD OH OF [5~ [6~ [2~ [3~ OP OQ OR OS [15~ [17~ [18~ [19~ [20~ [21~ D"},
        {"tmux", "[A [B [C [D [1~ [4~ [5~ [6~ [2~ [3~ OP OQ OR OS [15~ [17~ [18~ [19~ [20~ [21~ d"},
        {"rxvt", "[A [B [C [D [7~ [8~ [5~ [6~ [2~ [3~ [11~ [12~ [13~ [14~ [15~ [17~ [18~ [19~ [20~ [21~ d"},
        {"PuTTY", "[A [B [C [D [1~ [4~ [5~ [6~ [2~ [3~ [11~ [12~ [13~ [14~ [15~ [17~ [18~ [19~ [20~ [21~ d"},
        {"Linux", "[A [B [C [D [1~ [4~ [5~ [6~ [2~ [3~ [[A [[B [[C [[D [[E [17~ [18~ [19~ [20~ [21~ d"},
    };
    for (const auto& [name, sequences] : terminals) {
        std::istringstream words(sequences);
        std::string bytes;
        for (std::string word; words >> word;) {
            // Nothing separates the joined sequences, so the decoder must find each end itself:
            // "\033[A\033[B" has to give UP, then DOWN.
            bytes += '\033' + word;
        }
        EXPECT_EQ(decode(bytes), expected) << name;
    }
}

// The y after a sequence shows that exactly its own bytes were swallowed: one too many loses the
// y, one too few adds a key.
TEST(KeyDecoder, WhatItDoesNotKnowIsOneKeyAndSpoilsNoOther) {
    const std::vector<std::pair<std::string, Keys>> cases = {
        {"a \r\n\b\x7f\t", {'a', SPACE, ENTER, ENTER, BACKSPACE, BACKSPACE, TAB}},
        {"\033", {ESC}},
        {"\033\033\033[B\033\r", {ESC, ESC, DOWN, ESC, ENTER}},
        {"\033[24~y", {UNKNOWN, 'y'}},                         // F12
        {"\033[1;5Cy\033O2Py", {UNKNOWN, 'y', UNKNOWN, 'y'}},  // Ctrl-Right, Shift-F1
        {"\033[3$y\033[7^y", {UNKNOWN, 'y', UNKNOWN, 'y'}},    // rxvt: Shift-Delete, Ctrl-Home
        {"\033xy\033éy", {UNKNOWN, 'y', UNKNOWN, 'y'}},        // with Alt
        {"\033\x7fy\033\by", {UNKNOWN, 'y', UNKNOWN, 'y'}},    // Alt-Backspace
        {"é€😀y", {UNKNOWN, UNKNOWN, UNKNOWN, 'y'}},
        {"\xE9y\x80y", {UNKNOWN, 'y', UNKNOWN, 'y'}},  // not UTF-8
        {"\033[1\033[A\033[\x03", {UNKNOWN, UP, UNKNOWN, CTRL_BREAK}},
        {"\033[1", {UNKNOWN}},
        {std::string(1, '\0'), {UNKNOWN}},
    };
    for (const auto& [bytes, keys] : cases) {
        EXPECT_EQ(decode(bytes), keys) << testing::PrintToString(bytes);
    }
}

// A lone Esc may be the key itself, so a long wait would delay it; after "[" more bytes are
// expected.
TEST(KeyDecoder, WaitsBrieflyAfterEscAndLongerWithinASequence) {
    KeyDecoder decoder;
    decoder.feed('\033');
    EXPECT_LT(decoder.patience().value().count(), 50);
    decoder.feed('[');
    EXPECT_GT(decoder.patience().value().count(), 200);
}

}  // namespace
}  // namespace platform
