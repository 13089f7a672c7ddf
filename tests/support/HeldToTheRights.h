#pragma once

#include <QtGlobal>

#include <functional>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// Runs `work` on a thread of its own that the system holds to the files' rights as it holds
// any user: the superuser's rights to pass them by belong to each thread, and this one gives
// them up, so a read-only folder stops a save under root too.
inline void heldToTheRights(const std::function<void()>& work)
{
    std::thread thread([&work] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (syscall(SYS_capget, &header, data) == 0) {
            for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
                const quint32 bit = 1u << (right % 32);
                data[right / 32].effective &= ~bit;
                data[right / 32].permitted &= ~bit;
                data[right / 32].inheritable &= ~bit;
            }
            syscall(SYS_capset, &header, data);
        }
        work();
    });
    thread.join();
}
