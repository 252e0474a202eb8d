// A file that a stream is saved to as it comes. Its owner makes one call at a time.
#pragma once

#include <string>

#include "jorm/File.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Whether the application's name for a save or a capture can be used. Error 17 if not.
bool CheckFileName(const char* name);

// Whether a stream's header is one to hand on. A device that has none sends zeros.
inline bool IsHeadPresent(Bytes head) {
    return !head.empty() && head[0] != 0;
}

class SaveFile {
public:
    // Empties or creates the file, in place of an open one. Error 34. The owner's handle is for the log.
    bool Open(const std::string& path, int32_t owner);
    bool IsOpen() const { return m_file.IsOpen(); }
    // Error 77 unless all of it was written. The file stays open.
    bool Write(Bytes data) { return WriteGathered({&data, 1}); }
    // The pieces in order, with as few calls as the system allows. After a failure the file holds every
    // byte before the one that failed.
    bool WriteGathered(std::span<const Bytes> pieces);
    void Close() { m_file.Close(); }

private:
    File m_file;
    int32_t m_owner = -1;
};

}  // namespace quorvex
