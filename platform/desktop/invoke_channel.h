#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a second launch of the game hands its invoke (a notification's or a link's) to the game that already
// runs on the same data folder: a Unix domain socket in that folder that only its owner can reach. The
// running game checks every message before it hears it: its size, its reason and the sender's user.
class InvokeChannel {
  public:
    struct Invoke {
        std::string reason;
        std::string argument;
    };
    enum class Sent { Delivered, NobodyListens, Refused };

    static constexpr std::size_t MAX_MESSAGE = 16 * 1024;

    // The socket in the data folder of the moment.
    static std::filesystem::path defaultPath();
    // A word of letters, digits and underscores, starting with a letter, at most 64 long ("openUrl").
    static bool isValidReason(std::string_view reason);
    // Hands the invoke to the game listening there and waits (briefly) for its answer.
    static Sent send(const std::filesystem::path& socket, const Invoke& invoke);

    InvokeChannel() = default;
    InvokeChannel(const InvokeChannel&) = delete;
    InvokeChannel& operator=(const InvokeChannel&) = delete;
    // Stops listening and removes the socket file.
    ~InvokeChannel();

    // Listens at the path, taking over a socket file nobody answers on; never removes anything that is not
    // a socket. False, logged, when it cannot: the game then runs without it.
    bool listen(const std::filesystem::path& socket);
    bool isListening() const { return _listener >= 0; }
    // Accepts and reads without blocking; returns the complete, valid invokes that came in.
    std::vector<Invoke> poll();

  private:
    struct Connection {
        int fd = -1;
        std::string bytes;
        double openedAtSeconds = 0;
    };
    void close(Connection& c);

    int _listener = -1;
    std::filesystem::path _path;
    std::vector<Connection> _connections;
};

}  // namespace platform
