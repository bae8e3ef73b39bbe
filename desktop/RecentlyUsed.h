// The desktop's list of recently used files, $XDG_DATA_HOME/recently-used.xbel (else
// ~/.local/share/recently-used.xbel): file choosers and desktops show what is in it. A file the
// program opens or saves goes in with its type and this program's name and command, as GTK's
// programs put theirs, read and written through GLib's bookmark file so the list stays theirs.
//
// The list belongs to every program of the session, so it is handled with care: it is read
// without blocking (anything but a regular file, or one larger than 16 MiB, is passed over), a
// list GLib cannot read is never written over, and the new list replaces the old one atomically
// (files/FileIO.h: a link stays a link, the mode bits stay). A new list is readable by its owner
// only. Whatever fails costs the entry, never the program: one line on standard error, once a
// reason a run.
#pragma once

#include <set>
#include <string>

class RecentlyUsedList {
 public:
  // program names the program in messages on standard error; appName and exec are what the list
  // records of it ("tonvista", "tonvista %f"). path: the list; empty is the desktop's.
  RecentlyUsedList(std::string program, std::string appName, std::string exec, std::string path = {});

  // The desktop's list: $XDG_DATA_HOME/recently-used.xbel when XDG_DATA_HOME is an absolute
  // path, else $HOME/.local/share/recently-used.xbel. Read from the environment each time.
  static std::string DesktopListPath();

  // Puts the file at filePath (absolute; bytes, as the file system names it) in the list, or
  // marks it used again: its type (guessed from its name and content), this program among its
  // applications, used now. False when the list was left as it was (said on standard error).
  bool Add(const std::string& filePath);

  const std::string& Path() const { return m_path; }

 private:
  void Warn(const std::string& message);

  std::string m_program;
  std::string m_appName;
  std::string m_exec;
  std::string m_path;
  std::set<std::string> m_warned;
};
