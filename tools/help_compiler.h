#pragma once
// The help compiler: a help source in the classic source language
// (".topic" headings, wrapped and unwrapped paragraphs, cross references
// in braces) becomes a help file of the first index generation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "help_file.h"

namespace hlpc {

struct TCompileError {
  int Line = 0;         // 1-based
  std::string Message;  // code page 437: it may quote the source
  friend bool operator==(const TCompileError&, const TCompileError&) = default;
};

struct TCompileResult {
  std::string Bytes;  // the help file; empty when there were errors
  std::vector<TCompileError> Errors;
};

enum class TSourceEncoding { Utf8, Cp437 };

TCompileResult CompileHelp(std::string_view source,
                           TSourceEncoding encoding = TSourceEncoding::Utf8);

// A topic and the contexts that lead to it.
struct TCompiledTopic {
  tv::THelpTopic Topic;
  std::vector<std::uint16_t> Contexts;
};

// The file: topics from offset 12 in order, then the index (one slot per
// context from 0 to the highest, holes -1), then the header in front.
std::string EncodeHelpFile(const std::vector<TCompiledTopic>& topics);

}  // namespace hlpc
