#pragma once
// Helpers shared by path, file and search: POSIX names under DOS rules.
// Internal to dos/.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos::detail {

// DOS has a read-only attribute; root ignores permission bits, so a file
// without any write bit counts as read-only for everyone.
inline bool IsReadOnly(const struct stat& st) { return (st.st_mode & 0222) == 0; }

std::string JoinPosix(const std::string& dir, const std::string& name);

// The entries of a directory (without "." and ".."), or nothing when it
// cannot be read as a directory.
std::optional<std::vector<std::string>> ListDirectory(const std::string& posixDir);

enum class Lookup { Found, Missing, NotADirectory };

// Finds the entry of `posixDir` that the CP437 name `cp437` names: the
// exact name wins, else the first case variant in byte order.
Lookup FindEntry(const std::string& posixDir, std::string_view cp437, std::string& found);

// The name as DOS shows it: CP437, "?" for characters without a form.
std::string DosNameOf(std::string_view posixName);

// Splits a DOS name after its last separator (or its "X:"): directory part
// (with the separator) and the last component.
void SplitDosName(std::string_view dosName, std::string_view& dir, std::string_view& name);

}  // namespace dos::detail
