#include "config.h"

#include <bit>
#include <cstring>

#include "file.h"
#include "path.h"
#include "search.h"

namespace brevium {

namespace {

constexpr const char* ConfigName = "BREVIUM.CFG";
// Written beside the settings file and put in its place once complete.
constexpr const char* NewConfigName = "BREVCFG.$$$";

// Words lie little-endian in the file; this build assumes a little-endian host.
static_assert(std::endian::native == std::endian::little);

}  // namespace

TNewsConfig Config{};

TNewsConfig DefaultConfig() {
  TNewsConfig c{};
  c.FromLabelColor = 7;
  c.SysopNameColor = 15;
  c.DateTimeColor = 11;
  c.BorderColor = 1;
  c.NewsletterColor = 3;
  c.BbsStyle = 1;
  c.RipStyle = 1;
  c.RipEnabled = 0;
  c.OutputPath.Length = 0;
  c.ReservedPath.Length = 0;
  c.AppendNewsletter = 0;
  c.AddNoStop = 0;
  c.AddCls = 1;
  c.FromName.Set("The Sysop");
  c.ReservedFlag = 0;
  return c;
}

void LoadConfig() {
  if (!FileExists(ConfigName)) {
    Config = DefaultConfig();
    return;
  }
  // Read-only access: the file is only read here, and a read-only
  // settings file must not keep the program from starting.
  dos::DosFile file = dos::DosFile::OpenRead(ConfigName);
  unsigned char bytes[sizeof(TNewsConfig)] = {};
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const std::size_t n = file.Read(bytes + got, sizeof bytes - got);
    if (n == 0) break;
    got += n;
  }
  file.Close();
  // Bytes the file does not supply stay zero.
  std::memcpy(&Config, bytes, sizeof Config);
}

void SaveConfig() {
  dos::WriteWholeFile(ConfigName, NewConfigName,
                      std::string_view(reinterpret_cast<const char*>(&Config), sizeof Config));
}

bool FileExists(std::string_view name) { return !dos::FindFiles(name, dos::faArchive).empty(); }

}  // namespace brevium
