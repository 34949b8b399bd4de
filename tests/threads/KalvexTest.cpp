/*
 * Switches a filter between two settings and reloads its state on one thread, while a second
 * thread sends it live input and the main thread plays; under either setting each controller must
 * come out exactly once.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Kalvex/Kalvex.h"
#include "tests/host/Track.h"

TEST(Threads, KalvexNeverSeesHalfAChangeOfItsSettings) {
    host::Context context;
    const auto filter = com::Make<CKalvex>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
    const SplitSettings onThree{{.nonNote = NonNoteHandling(6), .mask = 1 << 3},
                                {.nonNote = NonNoteHandling(6), .mask = 1 << 3}};
    const std::jthread page{[&](const std::stop_token& stop) {
        for (bool flip = false; !stop.stop_requested(); flip = !flip) {
            filter->SetSettings(flip ? onThree : SplitSettings{});
            ASSERT_EQ(track.Load(track.Save()), S_OK);
        }
    }};
    // This thread takes no stop token and finishes its 2000 inputs. It is joined before `page`,
    // being declared later, so the settings keep changing until the input is done.
    const std::jthread input{[&] {
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(track.Input({{0, kControlChange, 1, 1}}).size(), 1u);
    }};
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(track.Play({MakeControlEvent(0, 0, 1, 1)}, 10, 10).size(), 1u);
}
