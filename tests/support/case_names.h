#pragma once

#include <ostream>
#include <string_view>

// Prints a table case by its name, so that the test listing and a failure show "first_step" rather than
// the raw bytes of the case. A test file brings it in with `using qm_cases::PrintTo;` in the namespace of
// its case structs.
namespace qm_cases {

template <class Case>
concept NamedCase = requires(const Case& c) {
    std::string_view(c.name);
};
template <class Case>
concept SceneCase = requires(const Case& c) {
    std::string_view(c.scene);
};

template <class Case>
requires NamedCase<Case> || SceneCase<Case>
void PrintTo(const Case& c, std::ostream* out) {
    if constexpr (NamedCase<Case>) {
        *out << c.name;
    } else {
        *out << c.scene;
    }
}

}  // namespace qm_cases
