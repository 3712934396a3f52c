#pragma once
// A command run under a progress monitor (core/Progress.h): the window
// shows how far long work has come, and a cancel puts the work image back
// as it was before the command.
#include <functional>

namespace kroma {

class IProgressMonitor;
class TKromaF;

// Runs `work` (a command on the editor) with `monitor` installed for this
// thread. False when the monitor cancelled it: the work image then has its
// earlier pixels again and the view shows them. Other errors pass through.
bool RunCancellable(TKromaF& editor, IProgressMonitor& monitor, const std::function<void()>& work);

}  // namespace kroma
