// A template archive of the test's own, and documents in a form that is easy to write down.
#pragma once

#include <map>
#include <string>

#include "support/TempFolder.h"

namespace quorvex::test {

// Without line breaks and indents, and with single quotes.
std::string Flat(std::string_view xml);

using Members = std::map<std::string, std::string>;

// Stores the members uncompressed as the folder's LocalXml.zip.
void WriteArchive(const TempFolder& folder, const Members& members);

// Device types by what the fixture's device list gives them. Any other gets FAMILY.xml, with every section.
constexpr uint16_t kTypeWithoutTemplate = 90;
constexpr uint16_t kTypeWithMissingTemplate = 91;
constexpr uint16_t kTypeWithEmptyTemplate = 92;
constexpr uint16_t kTypeWithDefaultTemplate = 93;
constexpr uint16_t kTypeOnModelList = 94;

Members FixtureMembers();

// Makes the library use these templates in place of those beside it.
void UseTemplates(const TempFolder& folder, const Members& members = FixtureMembers());

// A device's encoding ability in the older version, and what it is in the newer.
extern const char kEncodeAllV10[];
extern const char kEncodeAllV10AsV20[];

}  // namespace quorvex::test
