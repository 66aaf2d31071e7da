#pragma once
// A test that needs a built piece (the packaged assets, the program) fails when the piece is
// missing: a silent skip would let a broken build pass. PURRLOT_ALLOW_SKIP=1 turns the failure
// into a skip, for a build that leaves the piece out on purpose.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace testsupport {

inline bool SkipsAllowed() {
    const char* v = std::getenv("PURRLOT_ALLOW_SKIP");
    return v && std::string_view(v) == "1";
}

}  // namespace testsupport

#define PURRLOT_REQUIRE_PIECE(present, what)                                 \
    do {                                                                     \
        if (!(present)) {                                                    \
            if (::testsupport::SkipsAllowed()) GTEST_SKIP() << what;         \
            FAIL() << what << " (set PURRLOT_ALLOW_SKIP=1 to skip instead)"; \
        }                                                                    \
    } while (0)
