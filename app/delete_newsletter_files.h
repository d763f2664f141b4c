#pragma once
// "~D~elete NEWSLTR.(BBS/RIP)": asks, then deletes the newsletter files
// that exist; a file that cannot be deleted is told in a box, and nothing
// after it is deleted.
#include <string>

namespace tv {
class TProgram;
}

namespace brevium {

void DeleteNewsletterFiles(tv::TProgram& program, const std::string& outputPrefix);

}  // namespace brevium
