#pragma once
// Process: this process's number, for file names no other running game uses, and its peak memory.
namespace engine::platform {

unsigned long ProcessId();
// The most memory this process has held resident so far, in KiB; 0 where that cannot be told.
long PeakResidentKiB();

}  // namespace engine::platform
