/*
 * Feeds UserSessionBusAddress a table of environment values and compares the address it returns,
 * covering the choice of bus and the escaping of the folder's name.
 */
#include "platform/session_bus.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

struct BusCase {
    const char* name;
    const char* named;
    const char* runtimeFolder;
    const char* address;
};

class SessionBusAddress : public ::testing::TestWithParam<BusCase> {};

TEST_P(SessionBusAddress, NamesTheUsersBusOnlyWhenNoneIsNamed) {
    const BusCase& c = GetParam();
    // The 1000 passed here reappears in the address expected by no_runtime_folder.
    EXPECT_EQ(platform::UserSessionBusAddress(c.named, c.runtimeFolder, 1000), QByteArray(c.address));
}

// Escaping works byte by byte with lowercase hex: a space becomes %20, "%" itself becomes %25, and
// the two bytes of one Cyrillic letter become %d1%8f. Slashes stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Environments, SessionBusAddress,
    ::testing::Values(
        BusCase{"a_named_bus_is_kept", "unix:path=/run/user/1000/bus", "/run/user/1000", ""},
        BusCase{"the_runtime_folders_bus", "", "/run/user/1000", "unix:path=/run/user/1000/bus"},
        BusCase{"no_runtime_folder", "", "", "unix:path=/run/user/1000/bus"},
        // Separators of an address (",", ";", "=") and the escape itself never reach it as they are.
        BusCase{"odd_bytes_escaped", "", "/tmp/a b,c;d=e%f", "unix:path=/tmp/a%20b%2cc%3bd%3de%25f/bus"},
        BusCase{"bytes_beyond_ascii_escaped", "", "/tmp/\xd1\x8f", "unix:path=/tmp/%d1%8f/bus"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
