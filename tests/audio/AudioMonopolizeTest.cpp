/*
 * Checks that the audio input has one owner: leaving it unowned is a call order error, while a
 * second entry, even by its owner, or another's leave finds it taken.
 */
#include <quorvex/errors.h>

#include "module/voice/AudioMonopolize.h"
#include "support/Expect.h"

namespace quorvex::test {
namespace {

TEST(AudioInput, HasOneOwnerAtATime) {
    EXPECT_FAILS(LeaveAudioIn(0), ZAFO_ERR_CALL_ORDER);
    ASSERT_OK(EnterAudioIn(0));
    EXPECT_FAILS(EnterAudioIn(0), ZAFO_ERR_SOUND_CARD_TAKEN);
    EXPECT_FAILS(LeaveAudioIn(kBroadcastAudioOwner), ZAFO_ERR_SOUND_CARD_TAKEN);
    EXPECT_FAILS(EnterAudioIn(kBroadcastAudioOwner), ZAFO_ERR_SOUND_CARD_TAKEN);
    EXPECT_OK(LeaveAudioIn(0));
    EXPECT_OK(EnterAudioIn(kBroadcastAudioOwner));
    EXPECT_OK(LeaveAudioIn(kBroadcastAudioOwner));
}

}  // namespace
}  // namespace quorvex::test
