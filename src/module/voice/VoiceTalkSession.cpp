/*
 * Runs a two-way talk with one device. Blocks from the device come in through Listen, lose their
 * header in ProcessTalkAudio and go to the application or, cut into whole frames, to the local
 * speaker; coded microphone or application frames go out through PutTalkFrame and the link's
 * queue. A talk begins in Start, which calls the device, or in VoiceTalk3GStart, which takes over
 * the socket of a device that calls. Both set the command and the audio type before receiving
 * starts, since the header length and the frame size depend on them.
 */
#include "module/voice/VoiceTalkSession.h"

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

constexpr VoiceLinkTraits kTraits{
    .ringSize = 3200, .maxFrameSize = ZAFO_VOICE_MAX_FRAME_SIZE, .module = "Voicetalk", .sending = "Send"};

constexpr size_t kReassemblySize = 10240;
constexpr uint32_t kBlockWithoutAudio = 0x02000000;

// Empty when the block has none.
Bytes AudioOf(Bytes block, uint32_t command) {
    ByteReader reader(block);
    reader.Skip(sizeof(uint32_t));
    // The test order matters, as reading the second word also moves the reader past it. A 328-byte
    // block thus yields 324 bytes of audio under kCommandOldTalk and 320 under another command.
    if (command != kCommandOldTalk && reader.U32() == kBlockWithoutAudio) return {};
    return reader.Rest();
}

}  // namespace

CVoiceTalkSession::CVoiceTalkSession(const Device& device)
    : CDeviceSession(device),
      m_wavePath(GetGlobalCtrl().GetLocalConfigByte1() != 0),
      m_voice(*this, m_link, kTraits) {}

bool CVoiceTalkSession::Start(const VOICE_TALK_PARA& para) {
    if (para.command == kTalkCommandByVersion) {
        m_callbacks.SetB(para.wantsPcm, para.callback, para.user);
    } else {
        m_callbacks.SetA(para.callback, para.user);
    }
    SetAudioType(GetDeviceAudioType(GetDevice(), para.channelIndex));
    const std::optional<uint32_t> command = m_voice.Open(para.command, para.channelIndex);
    if (!command) return Failure();
    m_command = *command;
    // Sending starts before the microphone, whose frames are dropped until then. Listening comes
    // last, so the receiving thread finds m_audio set and doesn't hand the first blocks to the
    // application by mistake.
    return StartSending() && (!para.localAudio || OpenLocalAudio()) && Listen();
}

bool CVoiceTalkSession::AwaitDeviceLink(uint32_t command, AudioType type, bool localAudio) {
    m_command = command;
    SetAudioType(type);
    // This step runs once the device's link is attached. Local audio opens right away instead, so
    // its failure is known before the call is accepted.
    m_push.Expect(command, [this] { return StartSending() && Listen(); });
    return !localAudio || OpenLocalAudio();
}

void CVoiceTalkSession::SessionStop() {
    m_voice.Close();
    if (m_audio) m_audio->CloseVoiceAudio();
}

void CVoiceTalkSession::SetAudioType(AudioType type) {
    m_type = type;
    LogInfo("Voicetalk [%d] Device audio stream type:%d!", Handle(), static_cast<int>(type));
}

bool CVoiceTalkSession::OpenLocalAudio() {
    // ReassembleTalkAudio keeps within this size, so its inserts don't reallocate.
    m_unplayed.reserve(kReassemblySize);
    const auto create = m_wavePath ? CreateWaveTalkAudio : CreateIntercomTalkAudio;
    m_audio = create(
        Handle(), m_type,
        {.onMicrophonePcm = [this](Bytes pcm) { m_callbacks.ShowPcm(ZAFO_VOICE_FROM_MICROPHONE, pcm); },
         .onMicrophoneFrame = [this](Bytes frame) { OnMicrophoneFrame(frame); },
         .onDevicePcm = [this](Bytes pcm) { m_callbacks.ShowPcm(ZAFO_VOICE_FROM_DEVICE, pcm); }});
    if (m_audio->OpenVoiceAudio()) return true;
    LogError("Voicetalk [%d] Open audio failed!", Handle());
    return Failure();
}

bool CVoiceTalkSession::StartSending() {
    if (m_voice.StartSending()) return true;
    LogError("Voicetalk [%d] Send audio thread create failed[syserr: %d]!", Handle(), JORM_GetLastError());
    return Failure();
}

bool CVoiceTalkSession::Listen() {
    const auto onLost = [this](uint32_t error) {
        // A time-out isn't logged as an error, but it ends the talk like a broken link.
        if (error != ZAFO_ERR_RECEIVE_TIMEOUT) LogDebug("Voicetalk [%d] Recv audio data error!", Handle());
        m_voice.Lose();
    };
    const auto onSilence = [this] {
        ++m_silentIntervals;
        LogDebug("Voicetalk [%d] Recv audio data time out:%u\n", Handle(), m_silentIntervals);
        return true;
    };
    // Audio ends a silence, or a talk with pauses in it would end after so many of them in all.
    const auto onData = [this](Bytes block) {
        m_silentIntervals = 0;
        ProcessTalkAudio(block);
    };
    const bool listening = m_link.Receive({.onData = onData, .onLost = onLost, .onSilence = onSilence});
    // The first send may have found the link broken already.
    return listening || Fail(ZAFO_ERR_SEND);
}

bool CVoiceTalkSession::PutTalkFrame(Bytes frame) {
    // The queue refuses a frame only for its length, hence the parameter error.
    return m_voice.Queue(kFrameHeaderWord, frame) || Fail(ZAFO_ERR_PARAMETER);
}

bool CVoiceTalkSession::SetClientVolume(uint16_t level) {
    if (m_audio) return m_audio->SetVolume(level);
    return m_wavePath ? Fail(ZAFO_ERR_CALL_ORDER) : Failure();
}

void CVoiceTalkSession::OnMicrophoneFrame(Bytes frame) {
    m_callbacks.ShowMicrophoneFrame(frame);
    // What is said before a device's call has been accepted is not for it to hear.
    if (m_voice.IsSending()) PutTalkFrame(frame);
}

void CVoiceTalkSession::ProcessTalkAudio(Bytes block) {
    const Bytes audio = AudioOf(block, m_command);
    // This also guards DeliverToApplication, where an empty block of a coding other than G.711
    // would make the piece size 0 and the loop endless.
    if (audio.empty()) return;
    if (m_audio) return ReassembleTalkAudio(audio);
    DeliverToApplication(audio);
}

void CVoiceTalkSession::DeliverToApplication(Bytes audio) {
    // G.711 is handed over frame by frame and a short rest is dropped: with a frame size of 160,
    // 400 bytes would give two pieces and lose 80. Other codings go out as one piece.
    const size_t pieceSize = IsG711(m_type) ? FrameSizeOf(m_type) : audio.size();
    for (ByteReader reader(audio); reader.Remaining() >= pieceSize;)
        m_callbacks.DeliverDeviceAudio(reader.Take(pieceSize));
}

void CVoiceTalkSession::ReassembleTalkAudio(Bytes audio) {
    // A block that doesn't fit is dropped whole. With 100 bytes left over, 10140 more fit and
    // 10141 don't.
    if (audio.size() > kReassemblySize - m_unplayed.size()) return;
    m_unplayed.insert(m_unplayed.end(), audio.begin(), audio.end());
    const size_t frameSize = FrameSizeOf(m_type);
    ByteReader reader(m_unplayed);
    while (reader.Remaining() >= frameSize) {
        const Bytes frame = reader.Take(frameSize);
        m_callbacks.ShowDeviceFrame(frame, m_wavePath || !m_callbacks.WantsPcm());
        m_audio->DecodeTalkFrame(frame);
    }
    // The start of an unfinished frame stays in front, for the next block to complete.
    m_unplayed.erase(m_unplayed.begin(), m_unplayed.begin() + static_cast<ptrdiff_t>(reader.Position()));
}

std::optional<int32_t> VoiceTalk3GStart(int32_t userId, uint32_t command, uint8_t audioType, Socket& socket,
                                        const AcceptVoiceTalk& accept) {
    // The user ID is the peer's word.
    const std::optional<Device> device = Device::Find(userId);
    if (!device) return Failure();
    const bool localAudio = GetGlobalCtrl().GetPushModeParam().byApplicationAudio == 0;
    std::shared_ptr<CVoiceTalkSession> talk;
    const auto handle = CVoiceTalkEngine::CreateWith(
        userId,
        [&](CVoiceTalkSession& session) {
            // CreateWith returns just the handle, so this pointer keeps the session alive for the
            // Attach below.
            talk = std::static_pointer_cast<CVoiceTalkSession>(session.shared_from_this());
            return session.AwaitDeviceLink(command, AudioTypeOf(audioType), localAudio);
        },
        *device);
    if (!handle || !talk->Push().Attach(userId, socket, [&] { return accept(*handle); })) return Failure();
    return handle;
}

}  // namespace quorvex
