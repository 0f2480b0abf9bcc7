#pragma once
// Process: this process's number, for file names no other running game uses.
namespace engine::platform {

unsigned long ProcessId();

}  // namespace engine::platform
