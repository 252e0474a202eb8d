#include "base/codec/StreamConvert.h"
#include "companions/Morvik/Control.h"
#include "support/LibraryTest.h"
#include "support/StandIn.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

using Output = std::pair<bool, Wire>;
const auto Converted = sim::Morvik::Converted;
const Wire kHeader = Pattern(40);

class StreamConvert : public LibraryTest {
protected:
    std::shared_ptr<CStreamConvert> Create(Recorder<Output>& target) {
        return CStreamConvert::Create([&](Bytes data, bool isHeader) {
            target.Add({isHeader, Wire(data.data(), data.size())});
        });
    }

    StandIn<sim::Morvik> morvik;
    Recorder<Output> outputs;
    std::shared_ptr<CStreamConvert> converter = Create(outputs);
};

TEST_F(StreamConvert, EachConverterGetsItsOwnOutput) {
    Recorder<Output> otherOutputs;
    const auto other = Create(otherOutputs);
    ASSERT_TRUE(converter->GreateHead(kHeader, 2));
    ASSERT_TRUE(other->GreateHead(kHeader, 2));
    EXPECT_TRUE(converter->Convert(Hex("0102")));
    converter = nullptr;

    EXPECT_EQ(outputs.All(), (std::vector<Output>{{true, Converted(kHeader)}, {false, Hex("fefd")}}));
    morvik->Emit(2, 1, Pattern(50));
    EXPECT_EQ(otherOutputs.All(), (std::vector<Output>{{true, Pattern(50).Slice(0, 40)}}));
}

TEST_F(StreamConvert, ANewHeaderReplacesTheTransformAndAFileTakesThePlaceOfTheCallback) {
    const TempFolder folder;
    const std::string path = folder.Path("saved");
    EXPECT_FALSE(converter->Convert(Hex("01")));
    ASSERT_TRUE(converter->GreateHead(kHeader, 2));
    ASSERT_TRUE(converter->GreateHead(kHeader, 5, path.c_str()));
    EXPECT_TRUE(converter->Convert(Hex("01")));
    EXPECT_TRUE(converter->Stop());

    EXPECT_EQ(morvik.TakeCalls(),
              (Texts{"MORVIK_Create([40], 2, 0)", "MORVIK_Start(1, null, null)",
                     "MORVIK_RegisterOutputDataCallBack(1, set, 0)", "MORVIK_Stop(1)", "MORVIK_Release(1)",
                     "MORVIK_Create([40], 5, 0)", "MORVIK_Start(1, null, " + path + ")",
                     "MORVIK_InputData(1, 0, [1])", "MORVIK_Stop(1)", "MORVIK_Release(1)"}));
    EXPECT_EQ(folder.Read("saved"), Wire(Converted(kHeader)) + Hex("fe"));
    EXPECT_EQ(outputs.Count(), 0u);
}

TEST_F(StreamConvert, AFailedStartReleasesWhatItMade) {
    const struct {
        const char* function;
        size_t stops, releases;
    } cases[] = {
        {"MORVIK_Create", 0, 0}, {"MORVIK_Start", 0, 1}, {"MORVIK_RegisterOutputDataCallBack", 1, 1}};
    for (const auto& [function, stops, releases] : cases) {
        SCOPED_TRACE(function);
        morvik.TakeCalls();
        morvik.Answer(function, 1, 1);
        EXPECT_FALSE(converter->GreateHead(kHeader, 2));
        EXPECT_FALSE(converter->Convert(Hex("01")));
        EXPECT_EQ(morvik.Count("MORVIK_Stop"), stops);
        EXPECT_EQ(morvik.Count("MORVIK_Release"), releases);
    }
}

TEST_F(StreamConvert, ATransformThatWillNotEndCallsNobodyOnceItsConverterIsGone) {
    ASSERT_TRUE(converter->GreateHead(kHeader, 2));
    morvik.Answer("MORVIK_Stop", 1, 2);
    morvik.Answer("MORVIK_Release", 1, 1);
    EXPECT_FALSE(converter->Stop());
    morvik->Emit(1, 2, Hex("01"));
    converter = nullptr;
    EXPECT_TRUE(morvik->Emit(1, 2, Hex("02")));
    EXPECT_EQ(outputs.All(), (std::vector<Output>{{false, Hex("01")}}));
}

TEST_F(StreamConvert, MayEndInsideItsOwnCallback) {
    converter = CStreamConvert::Create([&](Bytes, bool) {
        converter = nullptr;
        EXPECT_EQ(morvik.Count("MORVIK_Release"), 0u);
    });
    ASSERT_TRUE(converter->GreateHead(kHeader, 2));
    morvik->Emit(1, 2, Hex("01"));
    // Once the library is unloaded, a wrong path shows.
    ZAFO_DVR_LoadAdditionalLib(ZAFO_LIBRARY_STREAM_TRANSFORM, "no/such");
    EXPECT_TRUE(Eventually([] { return !CStreamConvert::Create(); }));
    EXPECT_EQ(morvik.Count("MORVIK_Release"), 1u);
}

using TransformLibrary = LibraryTest;

TEST_F(TransformLibrary, AbsentOrWithoutItsFunctions) {
    EXPECT_FAILS(CStreamConvert::Create(), ZAFO_ERR_LOAD_TRANSFORM);
    const AnyStandIn wrongLibrary("Pellow", ZAFO_LIBRARY_STREAM_TRANSFORM);
    EXPECT_FALSE(CStreamConvert::Create()->GreateHead(kHeader, 2));
}

}  // namespace
}  // namespace quorvex::test
