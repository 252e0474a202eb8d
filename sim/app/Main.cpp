// The simulated device as a program, for trying the library without hardware.
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "sim/app/AlarmUpload.h"
#include "sim/app/Family.h"
#include "sim/app/Registration.h"

namespace quorvex::sim {
namespace {

constexpr char kUsage[] =
    "usage: QUORVEX_PASSWORD=... quorvex-sim [--port PORT] [--ipv6] [--user NAME]\n"
    "                   [--login hashed|enciphered|challenge] [--register SERVER_PORT | --alarm-to "
    "SERVER_PORT]\n"
    "                   [--help]\n"
    "\n"
    "Runs a simulated recorder on a loopback port (by default a free one) until it is interrupted.\n"
    "Its password is that in QUORVEX_PASSWORD, and its user NAME, by default \"operator\". Once it\n"
    "listens it prints one line, \"address ADDRESS port PORT user NAME\".\n"
    "With --register it connects to the listening server on that loopback port instead, registers with\n"
    "NAME as its device ID and the password, and opens the alarm link that the server asks for. It ends\n"
    "when the server drops it. With --alarm-to it connects to the listening server for alarms on that\n"
    "loopback port instead, sends it one alarm of input 0, and ends when the server closes the connection.\n";

struct Options {
    Identity identity;
    Endpoint endpoint;
    std::optional<uint16_t> serverPort;
    std::optional<uint16_t> alarmPort;
};

bool ParsePort(std::string_view text, uint16_t& port) {
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, port);
    return result.ec == std::errc() && result.ptr == end;
}

bool SetOption(Options& options, std::string_view name, std::string_view value) {
    const std::map<std::string_view, LoginForm> forms = {{"hashed", LoginForm::Hashed},
                                                         {"enciphered", LoginForm::Enciphered},
                                                         {"challenge", LoginForm::Challenge}};
    if (name == "--port") return ParsePort(value, options.endpoint.port);
    if (name == "--register") return ParsePort(value, options.serverPort.emplace());
    if (name == "--alarm-to") return ParsePort(value, options.alarmPort.emplace());
    if (name == "--user") {
        options.identity.user = value;
        return true;
    }
    if (name != "--login" || !forms.contains(value)) return false;
    options.identity.form = forms.at(value);
    return true;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--ipv6") {
            options.endpoint.address = kLoopback6;
        } else if (++i == argc || !SetOption(options, name, argv[i])) {
            return std::nullopt;
        }
    }
    const char* const password = std::getenv("QUORVEX_PASSWORD");
    if (!password) {
        std::fputs("quorvex-sim: QUORVEX_PASSWORD is not set; it holds the password that the device takes\n",
                   stderr);
        return std::nullopt;
    }
    options.identity.password = password;
    return options;
}

bool AsksForHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") return true;
    }
    return false;
}

int Run(const Options& options) {
    Device device(options.identity, options.endpoint);
    device.StopLogging();
    Family::TeachAll(device);
    if (options.alarmPort) {
        if (UploadAlarm(device, *options.alarmPort)) return 0;
        std::fputs("quorvex-sim: no listening server on that port\n", stderr);
        return 1;
    }
    if (options.serverPort) {
        if (Registration(device, *options.serverPort).Run()) return 0;
        std::fputs("quorvex-sim: the server refused the registration\n", stderr);
        return 1;
    }
    std::printf("address %s port %u user %s\n", device.Address(), device.Port(),
                options.identity.user.c_str());
    std::fflush(stdout);
    std::this_thread::sleep_for(kForever);
    return 0;
}

}  // namespace
}  // namespace quorvex::sim

int main(int argc, char** argv) {
    if (quorvex::sim::AsksForHelp(argc, argv)) {
        std::fputs(quorvex::sim::kUsage, stdout);
        return 0;
    }
    const auto options = quorvex::sim::ParseOptions(argc, argv);
    if (!options) {
        std::fputs(quorvex::sim::kUsage, stderr);
        return 2;
    }
    try {
        return quorvex::sim::Run(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvex-sim: %s\n", error.what());
        return 1;
    }
}
