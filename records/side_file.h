// Side files: a data file is never overwritten in place. A save writes the file's side file,
// which then changes places with the file, so the previous version stays under the side
// file's name and an interrupted save leaves the file as it was.
//
// Saves of one file from several programs (workstations on a shared class folder) take turns:
// a save holds the lock on the file itself from its first step to its last, and the lock on
// its side file while it writes it and through the exchange; a name of a side or temporary
// file is removed only by a save that holds the lock on what the name leads to. Readers take
// a shared lock on the file, so a reader waits while a save is under way and never meets a
// half-written version. Links are never written through: a side or temporary file is always
// created anew, and a link at a file's own name is refused for saving.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/core/errors.h"
#include "platform/core/file.h"

namespace records {

// The path with the first letter of a three-letter extension replaced: "Z" for "D" or "d"
// (the program's own extensions: DX4 -> ZX4, dxm -> Zxm), "X" for anything else (TXT -> XXT,
// ZX4 -> XX4).
std::string MakeSideFileName(const std::string& path);

// The temporary name of a save: the side-file rule applied to the side-file name
// (FILE1000.DX4 -> FILE1000.XX4).
std::string MakeTemporaryFileName(const std::string& path);

// Makes path hold the side file's contents and the side file the previous contents of path.
// Where the file system can, the two names change places in one atomic step. Elsewhere the
// previous version first gets the temporary name as well (a hard link, or a copy where the
// file system has no links), the side file then replaces path in one rename, and the
// temporary file becomes the side file: path holds a complete version at every moment. A
// failed exchange leaves path as it was and the new contents in the side file, and reports
// the write-fault code 29. current, when given, is the save's open handle on path's file: the
// copy is read through it, since the save's own lock keeps other opens out.
bool ExchangeWithSideFile(const std::string& path, const std::string& sideFile,
                          platform::FileError* error, const platform::File* current = nullptr);

// Gives a first save its name: sideFile becomes path in one step, unless path exists by now
// (another program saved it first): then nothing changes and the code is 80.
bool PublishNewFile(const std::string& sideFile, const std::string& path,
                    platform::FileError* error);

// Removes what a side or temporary name holds, unless a save is using it: a link is removed,
// never followed, and so is another name of own (the file a save holds); a file is removed
// once its lock could be taken. False with the sharing-violation code 32 while another save
// holds the file.
bool ClaimSaveName(const std::string& name, const struct stat* own, platform::FileError* error);

// Removes path's side file unless a save is using it.
void RemoveSideFile(const std::string& path);

// Completes an exchange that a crash cut short between its renames, the way earlier versions
// of the program exchanged on file systems without the atomic exchange: path missing, its
// side file holding the new version and the temporary file the previous one (both written in
// full before the renames began). The side file takes path's name and the temporary file the
// side file's. True when there was nothing to complete or it was completed; false with 32
// while another program is completing it.
bool RecoverInterruptedExchange(const std::string& path, platform::FileError* error);

// How ExchangeWithSideFile and PublishNewFile change names: atomically where the file system
// can (the default), or as on a file system without the atomic exchange, with hard links or
// without them. Tests take each route; returns the previous route.
enum class ExchangeRoute { kAtomic, kRenamesWithLink, kRenamesWithCopy };
ExchangeRoute SetExchangeRoute(ExchangeRoute route);
// Tests only: false takes the renames with a link. Returns whether the atomic route was on.
bool AllowAtomicExchange(bool allow);

// One save of a file through its side file, as the retrying file and the safe-save file do it.
class SideFileSave {
  public:
    SideFileSave() = default;
    ~SideFileSave() { Release(); }
    SideFileSave(const SideFileSave&) = delete;
    SideFileSave& operator=(const SideFileSave&) = delete;

    // One attempt to take path for a save with flags' share mode. An existing file is opened
    // and locked without following a link at its name; an interrupted exchange is completed
    // first; side and temporary files left by earlier saves are removed. False with *error:
    // 32 while another program uses the file or one of those names, 5 when path is a link.
    bool Take(const std::string& path, unsigned flags, platform::FileError* error);
    // Creates the side file anew (never through a link) and opens it into *file with flags'
    // access and share mode; an existing file's permission bits carry over.
    bool OpenSideFile(unsigned flags, platform::File* file, platform::FileError* error);
    // With the new contents flushed into file: exchanges the side file with the file, or gives
    // a first save the file's name; then closes file and releases the file. A first save that
    // could not be given its name removes its side file.
    bool Commit(platform::File& file, platform::FileError* error);
    // Releases the file without exchanging.
    void Release();

    bool IsNew() const { return !m_current.IsOpen(); }
    const std::string& Path() const { return m_path; }
    const std::string& SideFile() const { return m_sideFile; }

  private:
    std::string m_path;
    std::string m_sideFile;
    platform::File m_current;  // the file's current version, locked for the whole save
    struct stat m_currentStatus {};
};

}  // namespace records
