// Pushes the application's stream to a decoder channel, a block at a time, paced by the device's status.
#pragma once

#include <quorvex/passive_decode.h>

#include <condition_variable>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/session/SessionLink.h"
#include "module/matrix/StatusRecords.h"

namespace quorvex {

class CPassiveDecodeSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    bool Start(int32_t channel, const ZAFO_DVR_PASSIVE_DECODE_PARAM* param);
    bool PassiveDecodeSendData(Bytes data);
    std::optional<int32_t> PassiveDecodeGetStatus() const;

private:
    // The caller and the sending thread share it, so that a caller who gives up leaves it whole.
    struct Block {
        enum class Stage { ToAnnounce, Announced, ToSend, Sending, Sent, Dropped };
        const Buffer data;
        Stage stage;
    };
    using enum Block::Stage;

    void SessionStop() override;

    bool IsUdp() const { return m_param.wProtocol == ZAFO_PASSIVE_UDP; }
    SessionLink& DataLink() { return IsUdp() ? m_udp : m_tcp; }
    Buffer StartBody() const;
    bool LinkToDvr();
    bool OpenUdpLink();
    void EnlargeSendBuffer();
    bool Listen();
    void CloseLinks();
    bool Relink();
    bool CheckReLink();

    void RecvDataCallBack(Bytes data);
    void OnStatus(int32_t status, int length);
    void LoseLink();

    void PassiveDecodeThread();
    bool ServeBlocks();
    bool DoSendPassiveCommand(size_t length);
    bool DoSendPassiveDecodeData(Bytes data);
    // With m_lock held.
    void FinishBlock(Block::Stage result);

    int32_t m_channel = 0;
    ZAFO_DVR_PASSIVE_DECODE_PARAM m_param{};
    bool m_started = false;
    bool m_restart = false;              // the device is to take the next link as the same session's
    std::atomic<bool> m_direct = false;  // blocks go unannounced

    // The receiving thread's own.
    StatusRecordReader m_records;
    int m_nTimeDegree = 0;
    uint32_t m_errorCount = 0;

    std::mutex m_handOver;  // one caller at a time
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::shared_ptr<Block> m_block;
    std::optional<int32_t> m_status;
    bool m_paused = false;
    bool m_lost = false;

    SessionLink m_tcp{*this};
    SessionLink m_udp{*this};
};

using CPassiveDecodeEngine = CBaseModule<CPassiveDecodeSession, ModuleId::PassiveDecode>;

bool PassiveDecodeControl(const Device& device, int32_t channel,
                          const ZAFO_DVR_PASSIVE_DECODE_CONTROL* control);

}  // namespace quorvex
