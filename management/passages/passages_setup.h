// What the program sets up for the passage libraries before the application starts.
#pragma once

class QWidget;

namespace management {

// Registers the libraries' and editors' dialogs and the editors' menu, and binds Management > Skill
// Checks and Typing Tests on General Management and the class management screens. Safe to call more
// than once.
void RegisterPassageCommands();

// Runs the library of the kind over the main window, as the four commands do.
void OpenSkillChecks(QWidget* mainWindow);
void OpenTypingTests(QWidget* mainWindow);

}  // namespace management
