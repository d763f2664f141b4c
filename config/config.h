#pragma once
// The settings record, its file BREVIUM.CFG and the file-existence test.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace brevium {

// The environment variables that map DOS drives to directories
// (BREVIUM_DRIVE_C, BREVIUM_DRIVE_D, ...); set by each program at start.
inline constexpr std::string_view DriveVariablePrefix = "BREVIUM_DRIVE_";

// A length byte followed by `Capacity` character bytes. The bytes after
// the length are kept as loaded; a length above the capacity counts as
// the capacity wherever the text is used.
template <std::size_t Capacity>
struct TConfigString {
  std::uint8_t Length;
  char Chars[Capacity];

  std::size_t Size() const { return Length < Capacity ? Length : Capacity; }
  std::string_view Text() const { return std::string_view(Chars, Size()); }
  // Stores at most `Capacity` characters; the bytes after them stay.
  void Set(std::string_view text) {
    const std::size_t n = text.size() < Capacity ? text.size() : Capacity;
    Length = static_cast<std::uint8_t>(n);
    std::memmove(Chars, text.data(), n);  // text may come from this field
  }
};

#pragma pack(push, 1)
struct TNewsConfig {
  std::uint16_t FromLabelColor;
  std::uint16_t SysopNameColor;
  std::uint16_t DateTimeColor;
  std::uint16_t BorderColor;
  std::uint16_t NewsletterColor;
  std::uint16_t BbsStyle;
  std::uint16_t RipStyle;
  std::uint8_t RipEnabled;
  TConfigString<64> OutputPath;
  TConfigString<64> ReservedPath;
  std::uint8_t AppendNewsletter;
  std::uint8_t AddNoStop;
  std::uint8_t AddCls;
  TConfigString<32> FromName;
  std::uint8_t ReservedFlag;
};
#pragma pack(pop)

// The file is this record byte for byte.
static_assert(sizeof(TNewsConfig) == 182);
static_assert(offsetof(TNewsConfig, SysopNameColor) == 2);
static_assert(offsetof(TNewsConfig, DateTimeColor) == 4);
static_assert(offsetof(TNewsConfig, BorderColor) == 6);
static_assert(offsetof(TNewsConfig, NewsletterColor) == 8);
static_assert(offsetof(TNewsConfig, BbsStyle) == 10);
static_assert(offsetof(TNewsConfig, RipStyle) == 12);
static_assert(offsetof(TNewsConfig, RipEnabled) == 14);
static_assert(offsetof(TNewsConfig, OutputPath) == 15);
static_assert(offsetof(TNewsConfig, ReservedPath) == 80);
static_assert(offsetof(TNewsConfig, AppendNewsletter) == 145);
static_assert(offsetof(TNewsConfig, AddNoStop) == 146);
static_assert(offsetof(TNewsConfig, AddCls) == 147);
static_assert(offsetof(TNewsConfig, FromName) == 148);
static_assert(offsetof(TNewsConfig, ReservedFlag) == 181);

// The one settings record of the process, zero-filled at start.
extern TNewsConfig Config;

// The record with every field at its default.
TNewsConfig DefaultConfig();

// Fills Config from BREVIUM.CFG in the current directory (up to 182 bytes;
// the rest keeps its zeros), or sets the defaults when there is no such
// file. Throws dos::DosError when the file exists but cannot be read.
void LoadConfig();

// Writes Config to BREVIUM.CFG in the current directory: the new 182 bytes
// are written beside the old file and put in its place only when
// complete. Throws dos::DosError on any failure; Config is unchanged.
void SaveConfig();

// True when a directory search finds an ordinary file of that name
// (wildcards allowed); directories, hidden files and invalid paths: false.
bool FileExists(std::string_view name);

// A toggle byte counts as on only when it holds exactly 1.
inline bool IsOn(std::uint8_t toggle) { return toggle == 1; }

}  // namespace brevium
