#pragma once
// What a save of the working file leaves beside it when the process is
// killed during the save, turned back into a kept text.
namespace brevium {

// Only when the working file "BREVIUM" is missing: the new text of a
// killed save ("BREVIUM.$$$") takes its name or, when there is none, the
// earlier text a save kept as its backup ("BREVIUM.BAK"), so that the next
// "~C~reate a newsletter" offers it. Only an ordinary file that holds
// text counts; anything else under those names (a directory, another
// user's link, an empty file) is left alone. With a working file nothing
// is touched: that is the text to offer. Throws DosError when a leftover
// cannot take the name.
void RecoverInterruptedSave();

// Removes the backup and the temporary file of the working file, where
// they can go: once the sysop has declined the kept text, nothing of its
// saves may come back as one.
void DiscardSaveLeftovers();

}  // namespace brevium
