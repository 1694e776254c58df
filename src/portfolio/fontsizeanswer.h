#pragma once

#include <QString>

/// The answer to "Enter a new font size (6-12)".
namespace FontSizeAnswer {

inline constexpr int Smallest = 6;
inline constexpr int Largest = 12;

/// The answer's leading number (anything else is 0), rounded to a whole size with halves going
/// to the even neighbour: "8.6" is 9, "8.5" is 8, "abc" and a cancelled box are 0.
int size(const QString &answer);
/// Whether a non-zero size may be set.
inline bool allowed(int size) {
    return size >= Smallest && size <= Largest;
}

} // namespace FontSizeAnswer
