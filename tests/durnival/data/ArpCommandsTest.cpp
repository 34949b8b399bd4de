/*
 * Checks the names of arpeggio commands, looked up by channel and key.
 */
#include "Durnival/data/ArpCommands.h"

#include <gtest/gtest.h>

TEST(ArpCommands, HaveTheNamesThatTheEditorShows) {
    // On channel 0 each direction takes 24 keys from 12 on, twelve shifts up and then twelve down,
    // so 35 ends the first block as Up -12. On channel 2 the reverse notes start at 64, which
    // makes 65 the second.
    const struct {
        int channel;
        int key;
        const char* name;
    } cases[]{
        {0, 0, "undefined"},
        {0, 1, "Repeat last note"},
        {0, 11, "undefined"},
        {0, 12, "Up +1"},
        {0, 35, "Up -12"},
        {0, 47, "Down +12"},
        {0, 72, "Up/Down -1"},
        {0, 107, "Down/Up -12"},
        {0, 108, "undefined"},
        {1, 3, "Guitar g"},
        {1, 6, "Guitar (Chord E) E"},
        {1, 23, "Guitar (Chord C) e"},
        {1, 24, "Guitar Bass"},
        {1, 25, ""},
        {2, 0, "1st Note"},
        {2, 2, "3rd Note"},
        {2, 20, "21th Note"},
        {2, 65, "2nd Reverse Note"},
        {2, 127, "64th Reverse Note"},
        {3, 12, ""},
    };
    for (const auto& [channel, key, name] : cases) EXPECT_EQ(ArpCommandName(channel, key), name);
}
