/*
 * Thin wrappers that give this folder's text files the shared whole-file read and atomic write.
 */
#include "preview/TextFile.h"

#include "platform/AtomicFileWrite.h"
#include "platform/FileBytes.h"

namespace vimbel {

std::optional<std::string> readTextFile(const std::string& path) { return readFileBytes(path); }

bool writeTextFile(const std::string& path, const std::string& text) { return writeFileAtomically(path, text); }

}  // namespace vimbel
