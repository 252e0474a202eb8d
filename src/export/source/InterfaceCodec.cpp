#include <quorvex/codec.h>

#include "base/codec/AudioCodec.h"
#include "export/ExportFrame.h"

using namespace quorvex;

namespace {

G711Law LawOf(uint32_t law) {
    return law == ZAFO_G711_MU_LAW ? G711Law::Mu : G711Law::A;
}

template <typename Codec>
Codec* CodecOf(ZAFO_CODEC handle) {
    return handle == ZAFO_INVALID_CODEC ? nullptr : static_cast<Codec*>(handle);
}

template <typename Create>
ZAFO_CODEC CreateCall(Create create) {
    return LibraryCallOr(ZAFO_INVALID_CODEC, [&]() -> std::optional<ZAFO_CODEC> {
        auto codec = create();
        if (!codec) return std::nullopt;
        return codec.release();
    });
}

template <typename Codec>
ZAFO_CODEC CreateCall(ZAFO_CODEC* slot, std::unique_ptr<Codec> (*create)()) {
    const ZAFO_CODEC handle = CreateCall([&] { return Required(slot) ? create() : nullptr; });
    if (handle != ZAFO_INVALID_CODEC) *slot = handle;
    return handle;
}

template <typename Codec>
void ReleaseCall(ZAFO_CODEC handle) {
    LibraryCall([&] {
        delete CodecOf<Codec>(handle);
        return true;
    });
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_EncodeG711Frame(uint32_t dwLaw, const void* pPcm, void* pFrame) {
    return LibraryCall([&] {
        return AudioEncodeG711(LawOf(dwLaw), BytesAt(pPcm, ZAFO_G711_PCM_SIZE),
                               MutableBytesAt(pFrame, ZAFO_G711_FRAME_SIZE));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecodeG711Frame(uint32_t dwLaw, const void* pFrame, void* pPcm) {
    return LibraryCall([&] {
        return AudioDecodeG711(LawOf(dwLaw), BytesAt(pFrame, ZAFO_G711_FRAME_SIZE),
                               MutableBytesAt(pPcm, ZAFO_G711_PCM_SIZE));
    });
}

ZAFO_CODEC ZAFO_CALL ZAFO_DVR_InitG722Encoder() {
    return CreateCall(AudioCreateG722Encoder);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_EncodeG722Frame(ZAFO_CODEC pEncoder, const void* pPcm, void* pFrame) {
    return LibraryCall([&] {
        return AudioEncodeG722(CodecOf<G722Encoder>(pEncoder), BytesAt(pPcm, ZAFO_G722_PCM_SIZE),
                               MutableBytesAt(pFrame, ZAFO_G722_FRAME_SIZE));
    });
}

void ZAFO_CALL ZAFO_DVR_ReleaseG722Encoder(ZAFO_CODEC pEncoder) {
    ReleaseCall<G722Encoder>(pEncoder);
}

ZAFO_CODEC ZAFO_CALL ZAFO_DVR_InitG722Decoder(int32_t lBitRate) {
    return CreateCall([&] { return AudioCreateG722Decoder(lBitRate); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecodeG722Frame(ZAFO_CODEC pDecoder, const void* pFrame, void* pPcm) {
    return LibraryCall([&] {
        return AudioDecodeG722(CodecOf<G722Decoder>(pDecoder), BytesAt(pFrame, ZAFO_G722_FRAME_SIZE),
                               MutableBytesAt(pPcm, ZAFO_G722_PCM_SIZE));
    });
}

void ZAFO_CALL ZAFO_DVR_ReleaseG722Decoder(ZAFO_CODEC pDecoder) {
    ReleaseCall<G722Decoder>(pDecoder);
}

ZAFO_CODEC ZAFO_CALL ZAFO_DVR_InitG726Encoder(ZAFO_CODEC* ppEncoder) {
    return CreateCall(ppEncoder, AudioCreateG726Encoder);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_EncodeG726Frame(ZAFO_CODEC pEncoder, const void* pPcm, void* pFrame,
                                             uint8_t byReset) {
    return LibraryCall([&] {
        return AudioEncodeG726(CodecOf<G726Encoder>(pEncoder), BytesAt(pPcm, ZAFO_G726_PCM_SIZE),
                               MutableBytesAt(pFrame, ZAFO_G726_FRAME_SIZE), (byReset & 1) != 0);
    });
}

void ZAFO_CALL ZAFO_DVR_ReleaseG726Encoder(ZAFO_CODEC pEncoder) {
    ReleaseCall<G726Encoder>(pEncoder);
}

ZAFO_CODEC ZAFO_CALL ZAFO_DVR_InitG726Decoder(ZAFO_CODEC* ppDecoder) {
    return CreateCall(ppDecoder, AudioCreateG726Decoder);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecodeG726Frame(ZAFO_CODEC pDecoder, const void* pFrame, void* pPcm,
                                             uint8_t byReset) {
    return LibraryCall([&] {
        return AudioDecodeG726(CodecOf<G726Decoder>(pDecoder), BytesAt(pFrame, ZAFO_G726_FRAME_SIZE),
                               MutableBytesAt(pPcm, ZAFO_G726_PCM_SIZE), (byReset & 1) != 0);
    });
}

void ZAFO_CALL ZAFO_DVR_ReleaseG726Decoder(ZAFO_CODEC pDecoder) {
    ReleaseCall<G726Decoder>(pDecoder);
}
