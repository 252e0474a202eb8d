#pragma once

#include "sim/device/Device.h"

namespace quorvex::sim {

// A family of commands that the program's device knows. Each has a file here with one constant:
//     const Family kClock([](Device& device) { device.Store(0x20500, 0x20501, Words({2024, 1, 1, 0, 0, 0}));
//     });
class Family {
public:
    using Lesson = void (*)(Device& device);

    explicit Family(Lesson lesson) { Lessons().push_back(lesson); }

    static void TeachAll(Device& device) {
        for (const Lesson lesson : Lessons()) {
            lesson(device);
        }
    }

private:
    static std::vector<Lesson>& Lessons() {
        static std::vector<Lesson> lessons;
        return lessons;
    }
};

}  // namespace quorvex::sim
