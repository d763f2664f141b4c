#pragma once
// DOS names over a POSIX file system: drives, "\" separators, names found
// case-insensitively, and the DOS form of directories.
#include <optional>
#include <string>
#include <string_view>

#include "dos_error.h"

namespace dos {

// Drive letters are mapped by environment variables that the program
// names: the prefix and the letter ("APP_DRIVE_" reads APP_DRIVE_D for D:).
// Until a prefix is set no variable is read.
void SetDriveVariablePrefix(std::string_view prefix);

// The directory a drive letter maps to: the real path (links resolved) of
// the drive's variable, or "/" for C: when that is not set. Nothing for
// any other unmapped drive. ".." and absolute DOS names never leave it.
std::optional<std::string> DriveRoot(char letter);

// Checked once at start: the text that tells of a drive variable naming
// no directory ("drive D: APP_DRIVE_D=/srv/d is not a directory"), or
// nothing when every mapped drive is there.
std::optional<std::string> CheckDriveMap();

// Resolves a DOS name ("C:\DATA\NEWS\REPORT.TXT", "NOTES", "..\OUT",
// "D:NAME") to a POSIX path. "\" and "/" both separate; "." and ".." work;
// each existing component is found case-insensitively (an exact match
// wins, else the first case variant in byte order); a component that does
// not exist keeps the name as given. Relative names start at the current
// directory. Throws DosError with `op`: 15 for an unmapped drive, 3 when a
// directory on the way is missing or not a directory.
std::string ResolvePath(std::string_view dosName, FileOp op);

// The same path with the root of its drive, which the file it names must
// not lie outside once links are followed ("/" outside every drive).
struct ResolvedName {
  std::string Path;
  std::string Floor;
};
ResolvedName ResolveName(std::string_view dosName, FileOp op);

// The DOS form of an existing POSIX directory: drive letter, ":\", upper
// case, from the most specific mapped drive that covers it; a component
// whose upper-case form would name another entry keeps its case; outside
// every drive the POSIX form. Characters without a CP437 form become "?".
std::string DosFormOfDirectory(const std::string& posixDir);

// The full DOS name of a file name as the editor and messages show it:
// the DOS form of its directory followed by "\" and the name in upper
// case ("notes" in /srv/data gives "C:\SRV\DATA\NOTES"). Never throws:
// a name that cannot be resolved is expanded against the current directory
// as text.
std::string ExpandDosName(std::string_view dosName);

// Current directory, in DOS form ("C:\SRV\DATA").
std::string GetCurrentDirectory();

// The drive letter of the current directory ('C'), or 0 outside every drive.
char CurrentDrive();

// Changes the current directory (a leading "X:" changes drive too).
// Throws DosError: 15 invalid drive, 3 path not found.
void ChangeDirectory(std::string_view dosPath);

// True when the directory exists and could be made current (drive mapped,
// every component found, search permitted). The current directory is not
// touched.
bool CanEnterDirectory(std::string_view dosPath);

// Creates one directory; its parent must exist. Throws DosError naming the
// full DOS path: 3 path not found, 5 access denied (also when the name
// exists), 15 invalid drive.
void MakeDirectory(std::string_view dosPath);

}  // namespace dos
