// Finds, loads and counts the uses of the companion libraries, which are other people's products.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "jorm/Library.h"

namespace quorvex {

enum class Companion { Player, DecodeCard, StreamTransform, StreamTransport, Qos, Intercom };

// Takes effect at the next load. A path without a folder stands for the default.
bool SetCompanionPath(Companion which, const char* path);
std::string GetCompanionPath(Companion which);
void ResetCompanionPaths();

// From the path that was set; without one, from beside this library, then by its bare name.
// A failure is logged and sets no error: each wrapper has its own.
Library LoadCompanionLibrary(Companion which);

// A companion library as a table of typed function pointers, loaded for as long as anybody holds it:
//
//     struct QosApi {
//         static constexpr Companion kLibrary = Companion::Qos;
//         explicit QosApi(const Library& library) { library.Resolve("Create", create); }
//         int (*create)(int) = nullptr;  // stays null when the library lacks it
//     };
//     const CompanionHold<QosApi> api = CompanionLibrary<QosApi>::Acquire();
//
// A library with a start-up of its own gives its table a `bool Open()`, whose failure fails the load, and a
// `void Close()`. A `static void Counted(size_t before, size_t after)` hears of each change in the number of
// holds. The last hold must not go on one of the library's own threads.
template <typename Table>
using CompanionHold = std::shared_ptr<const Table>;

template <typename Table>
class CompanionLibrary {
public:
    // Null when it can't be loaded.
    static CompanionHold<Table> Acquire() { return Instance().Hold(true); }
    // Null unless somebody else holds it.
    static CompanionHold<Table> IfLoaded() { return Instance().Hold(false); }

private:
    static CompanionLibrary& Instance() {
        static auto& instance = *new CompanionLibrary;
        return instance;
    }

    CompanionHold<Table> Hold(bool load) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_holds == 0 && !(load && Load())) return nullptr;
            Count(m_holds + 1);
        }
        return CompanionHold<Table>(&*m_table, [this](const Table*) { Release(); });
    }

    void Count(size_t holds) {
        if constexpr (requires { Table::Counted(m_holds, holds); }) Table::Counted(m_holds, holds);
        m_holds = holds;
    }

    bool Load() {
        Library library = LoadCompanionLibrary(Table::kLibrary);
        if (!library) return false;
        m_table.emplace(library);
        if constexpr (requires { m_table->Open(); }) {
            if (!m_table->Open()) {
                m_table.reset();
                return false;
            }
        }
        m_library = std::move(library);
        return true;
    }

    void Release() {
        const std::lock_guard lock(m_mutex);
        Count(m_holds - 1);
        if (m_holds > 0) return;
        if constexpr (requires { m_table->Close(); }) m_table->Close();
        m_table.reset();
        m_library.Free();
    }

    std::mutex m_mutex;
    size_t m_holds = 0;
    Library m_library;
    std::optional<Table> m_table;
};

}  // namespace quorvex
