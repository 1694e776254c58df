#pragma once

#include <QtGlobal>

namespace ProcessMemory {
/// The summed PSS in kB (RSS where PSS cannot be read) of process `root` and all its descendants,
/// so a web engine's renderers count with the program that started them.
qint64 treeKb(qint64 root);
} // namespace ProcessMemory
