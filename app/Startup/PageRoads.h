#pragma once

// The roads from one page to another page's dialogs, laid by the shell before the main window is
// built, so that no page includes another: the file manager's folder tree reaches the camera FTP
// import and the cloud import (UI/Import) and the task ledger (UI/Account) through them.
void registerPageRoads();
