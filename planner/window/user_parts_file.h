#pragma once

#include "planner/parts/part.h"
#include "planner/parts/parts_file.h"

#include <QString>

namespace skarvel::planner {

// Saves the part into the user's parts file at path: the file's other parts,
// comments and lines stay as they are, a part of the same kind and name is
// replaced, and the file is written whole or not at all. A file that cannot
// be read, or that is damaged, is left alone and the part not saved, so that
// no part of the user's is ever lost. Returns why the part was not saved, in
// the user's words; empty when it was.
QString SaveUserPart(const Part& part, const QString& path, const CheckOption& check);

} // namespace skarvel::planner
