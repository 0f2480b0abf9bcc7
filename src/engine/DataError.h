#pragma once
// DataError: a file's text that is not what the game reads; the message names the file and the member.
#include <stdexcept>

namespace engine {

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
