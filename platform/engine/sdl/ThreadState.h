#pragma once

namespace engine {

/// SDL keeps some state for each thread that calls it, its last error for one, and frees it only for the
/// threads that it starts itself. A thread of ours calls this before it calls SDL, so that the state goes
/// with the thread; otherwise each failure of a worker, such as a damaged picture, would lose memory.
void freeSdlStateAtThreadExit();

}  // namespace engine
