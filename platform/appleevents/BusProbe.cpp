/*
 * Checks, without a D-Bus library, whether the bus at an address would accept a client.
 * UnixSocketOf picks the first unix socket out of a semicolon-separated bus address. ProbeBus then
 * connects a nonblocking socket to it, authenticates with EXTERNAL as the caller's uid, sends
 * Hello and checks the type of the answer. One deadline bounds every wait, turned into the
 * milliseconds left before each poll. Each failure returns a sentence naming the step that
 * stopped, and the socket closes when ProbeBus returns.
 */
#include "platform/appleevents/BusProbe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <optional>

namespace appleevents {

namespace {

using Clock = std::chrono::steady_clock;

// The value of one key=value pair of an address entry, %XX escapes undone; a '%' that no two
// hex digits follow stays as it is.
std::string Unescaped(std::string_view value) {
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned byte = 0;
        // The check i + 2 < size makes sure two characters follow the '%': "a%2Fb" gives "a/b",
        // while a trailing "%2" stays as it is.
        if (value[i] == '%' && i + 2 < value.size()) {
            auto [end, error] =
                std::from_chars(value.data() + i + 1, value.data() + i + 3, byte, 16);
            if (error == std::errc() && end == value.data() + i + 3) {
                out += static_cast<char>(byte);
                i += 2;
                continue;
            }
        }
        out += value[i];
    }
    return out;
}

// The socket that one entry of an address names; none for an entry of another transport, or one
// whose path is empty.
std::optional<std::string> UnixSocketOfEntry(std::string_view entry) {
    // Only the first path= or abstract= pair is used: "unix:path=/s,guid=x" gives "/s".
    if (entry.substr(0, 5) != "unix:")
        return std::nullopt;
    entry.remove_prefix(5);
    while (!entry.empty()) {
        size_t comma = entry.find(',');
        std::string_view pair = entry.substr(0, comma);
        if (pair.substr(0, 5) == "path=") {
            std::string path = Unescaped(pair.substr(5));
            return path.empty() ? std::nullopt : std::optional(path);
        }
        if (pair.substr(0, 9) == "abstract=")
            return std::string(1, '\0') + Unescaped(pair.substr(9));
        entry = comma == std::string_view::npos ? std::string_view() : entry.substr(comma + 1);
    }
    return std::nullopt;
}

int MillisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Clamping at 0 matters because poll treats a negative timeout as waiting forever; a passed
    // deadline must instead poll once and return.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// A socket closed when it goes out of scope.
class Socket {
  public:
    // The socket is nonblocking, so connect, send and recv never wait beyond what WaitFor allows;
    // fd_ is -1 when socket() fails.
    Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

bool WaitFor(int fd, short events, Clock::time_point deadline) {
    pollfd entry{fd, events, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, MillisecondsLeft(deadline));
    } while (ready < 0 && errno == EINTR);
    // Only the requested bits count: a POLLHUP or POLLERR alone returns false.
    return ready > 0 && (entry.revents & events);
}

Result<void> Connect(const Socket& socket, const std::string& path, Clock::time_point deadline) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    if (path.empty())
        return Failure{"the socket path is empty"};
    if (path.size() >= sizeof where.sun_path)
        return Failure{"the socket path is too long"};
    std::memcpy(where.sun_path, path.data(), path.size());
    // A filesystem path counts its terminating NUL and an abstract name does not; "/run/bus" gives
    // offsetof + 9.
    auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() +
                                         (path[0] == '\0' ? 0 : 1));
    if (::connect(socket.fd(), reinterpret_cast<sockaddr*>(&where), length) == 0)
        return Result<void>();
    if (errno != EINPROGRESS && errno != EAGAIN)
        return Failure{std::string("cannot connect: ") + std::strerror(errno)};
    // A nonblocking connect that is still in progress finishes when the socket becomes writable,
    // and SO_ERROR then tells whether it succeeded.
    if (!WaitFor(socket.fd(), POLLOUT, deadline))
        return Failure{"the connection was not accepted in time"};
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size);
    if (error)
        return Failure{std::string("cannot connect: ") + std::strerror(error)};
    return Result<void>();
}

bool SendAll(const Socket& socket, std::string_view bytes, Clock::time_point deadline) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error here instead of a SIGPIPE that
        // would end the process.
        ssize_t sent = ::send(socket.fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<size_t>(sent));
        } else if (sent < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else if (!WaitFor(socket.fd(), POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

// Reads until `enough` says the bytes read so far suffice, or the deadline passes.
template <class Enough>
bool ReadUntil(const Socket& socket, std::string& in, Enough enough, Clock::time_point deadline) {
    char buffer[512];
    while (!enough(in)) {
        if (!WaitFor(socket.fd(), POLLIN, deadline))
            return false;
        ssize_t got = ::recv(socket.fd(), buffer, sizeof buffer, 0);
        // A return of 0 means the peer closed the connection before enough bytes arrived.
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        if (got > 0)
            in.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

// The Hello call that a client owes the bus before anything else, little-endian, serial 1.
class HelloMessage {
  public:
    HelloMessage() {
        // D-Bus header start: 'l' for little-endian, message type 1 (method call), no flags,
        // protocol version 1.
        bytes_ = std::string("l\x01\x00\x01", 4);
        u32(0);  // body length
        u32(1);  // serial
        u32(0);  // header fields' length, filled in below
        field(1, 'o', "/org/freedesktop/DBus");
        field(2, 's', "org.freedesktop.DBus");
        field(3, 's', "Hello");
        field(6, 's', "org.freedesktop.DBus");
        // The field array starts at byte 16, after twelve fixed bytes and this length word, so its
        // length is everything written after it.
        uint32_t fields = static_cast<uint32_t>(bytes_.size() - 16);
        std::memcpy(&bytes_[12], &fields, 4);
        // The header is padded to a multiple of 8 because the body, empty here, starts on an
        // 8-byte boundary.
        align(8);
    }
    const std::string& bytes() const { return bytes_; }

  private:
    void align(size_t to) { bytes_.resize((bytes_.size() + to - 1) / to * to, '\0'); }
    void u32(uint32_t value) {
        align(4);
        bytes_.append(reinterpret_cast<const char*>(&value), 4);
    }
    void field(char code, char type, const std::string& value) {
        // Each header field is a struct and starts on an 8-byte boundary: code byte, one-type
        // variant signature, then a length-prefixed, NUL-terminated string.
        align(8);
        bytes_ += code;
        bytes_ += std::string{'\x01', type, '\0'};
        u32(static_cast<uint32_t>(value.size()));
        bytes_ += value;
        bytes_ += '\0';
    }
    std::string bytes_;
};

// Authenticates and says Hello; succeeds when the bus answers the Hello with a method return.
Result<void> Converse(const Socket& socket, Clock::time_point deadline) {
    // The protocol opens with one NUL byte. EXTERNAL then takes the uid's decimal digits in hex,
    // so uid 1000 becomes "31303030".
    std::string auth = std::string(1, '\0') + "AUTH EXTERNAL ";
    for (char digit : std::to_string(::getuid())) {
        static constexpr char kHex[] = "0123456789abcdef";
        auth += kHex[static_cast<unsigned char>(digit) >> 4];
        auth += kHex[digit & 0x0F];
    }
    auth += "\r\n";
    if (!SendAll(socket, auth, deadline))
        return Failure{"the bus took no authentication"};
    std::string in;
    auto line = [](const std::string& text) { return text.find("\r\n") != std::string::npos; };
    if (!ReadUntil(socket, in, line, deadline))
        return Failure{"the bus did not answer the authentication in time"};
    if (in.compare(0, 3, "OK ") != 0)
        return Failure{"the bus refused the authentication"};
    // BEGIN and Hello go out together, because after OK the bus expects nothing but messages.
    if (!SendAll(socket, "BEGIN\r\n" + HelloMessage().bytes(), deadline))
        return Failure{"the bus took no Hello"};
    // Dropping the OK line leaves only message bytes, so in[1] below is the message type.
    in.erase(0, in.find("\r\n") + 2);
    // A message starts with its byte order and its type: 2 is a method return, 3 an error.
    auto header = [](const std::string& text) { return text.size() >= 2; };
    if (!ReadUntil(socket, in, header, deadline))
        return Failure{"the bus did not answer the Hello in time"};
    if (in[1] != '\x02')
        return Failure{"the bus refused the Hello"};
    return Result<void>();
}

}  // namespace

Result<std::string> UnixSocketOf(const std::string& address) {
    std::string_view rest = address;
    while (!rest.empty()) {
        size_t semicolon = rest.find(';');
        if (std::optional<std::string> path = UnixSocketOfEntry(rest.substr(0, semicolon)))
            return *path;
        rest =
            semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    }
    return Failure{"no unix socket in the address \"" + address + "\""};
}

Result<void> ProbeBus(const std::string& socketPath, Clock::time_point deadline) {
    Socket socket;
    if (socket.fd() < 0)
        return Failure{std::string("no socket: ") + std::strerror(errno)};
    // The connect, the authentication and the Hello all share this one deadline, not a timeout
    // each.
    Result<void> connected = Connect(socket, socketPath, deadline);
    if (!connected)
        return connected;
    return Converse(socket, deadline);
}

}  // namespace appleevents
