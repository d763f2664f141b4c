#pragma once
// Line source and sink over open dos files, through their fixed buffers.
#include <string_view>

#include "file.h"
#include "line_stream.h"

namespace brevium {

// Owns the file it reads: the working file of one pass.
class DosTextSource : public TextSource {
 public:
  explicit DosTextSource(std::string_view dosName)
      : File(dos::DosFile::OpenRead(dosName)), Reader(File) {}
  bool ReadLine(std::string& line, std::size_t keep) override {
    return Reader.ReadLine(line, keep);
  }
  void Close() override { File.Close(); }

 private:
  dos::DosFile File;
  dos::TextReader Reader;
};

// Flush() must follow the last write; the destructor does not write.
class FileLineSink : public LineSink {
 public:
  explicit FileLineSink(dos::DosFile& file) : Writer(file) {}
  void Write(std::string_view bytes) override { Writer.Write(bytes); }
  void Flush() { Writer.Flush(); }

 private:
  dos::TextWriter Writer;
};

}  // namespace brevium
