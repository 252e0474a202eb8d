// Puts one of the stand-ins of sim/companions/ in a companion library's place:
//
//     StandIn<sim::Lumora> lumora;               // after ZAFO_DVR_Init
//     lumora.Answer("Vistel_Play", 0);           // makes it fail
//     EXPECT_EQ(lumora.LastCall("Vistel_Stop").text, "Vistel_Stop(0)");
//     lumora->Draw(port, deviceContext);         // its own controls, from <Name>/Control.h
#pragma once

#include "companions/Control.h"
#include "support/Wire.h"

namespace quorvex::test {

using Texts = std::vector<std::string>;

// While this exists, the library loads the named stand-in as that type of companion.
class AnyStandIn {
public:
    AnyStandIn(const char* name, uint32_t libraryType);
    AnyStandIn(const AnyStandIn&) = delete;
    ~AnyStandIn();

    void Answer(const std::string& function, int64_t result, int times = sim::CallScript::kAlways) {
        m_script->Answer(function, result, times);
    }
    void Output(const std::string& function, const std::vector<int64_t>& values) {
        m_script->Output(function, values);
    }

    // The texts of all calls so far, which are then forgotten.
    Texts TakeCalls();
    size_t Count(const std::string& function) { return CallsTo(function).size(); }
    // The blocks of all calls to a function, joined.
    Wire DataOf(const std::string& function);
    // These wait, and throw when the calls never come.
    std::vector<sim::CompanionCall> WaitForCalls(const std::string& function, size_t count = 1);
    sim::CompanionCall LastCall(const std::string& function) { return WaitForCalls(function).back(); }

protected:
    void* m_control = nullptr;

private:
    std::vector<sim::CompanionCall> CallsTo(const std::string& function);

    uint32_t m_libraryType;
    sim::CallScript* m_script;
};

template <typename Control>
class StandIn : public AnyStandIn {
public:
    StandIn() : AnyStandIn(Control::kName, Control::kLibraryType) {
        if constexpr (requires(Control & control) { control.Reset(); }) (*this)->Reset();
    }

    Control* operator->() const { return static_cast<Control*>(m_control); }
};

}  // namespace quorvex::test
