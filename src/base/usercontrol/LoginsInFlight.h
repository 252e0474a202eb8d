// Logins that wait for their device while the last clean-up runs. The clean-up cuts them short and waits
// for them, so that none enters a user, with its keep-alive thread, into a library that is gone.
#pragma once

#include "jorm/Event.h"

namespace quorvex {

// Held for the whole of one login: by the caller of one that blocks, by the job of an asynchronous one
// until its callback has returned.
class LoginInFlight {
public:
    // Fails with ZAFO_ERR_NOT_INITIALIZED once the last clean-up has begun.
    LoginInFlight();
    LoginInFlight(const LoginInFlight&) = delete;
    LoginInFlight& operator=(const LoginInFlight&) = delete;
    ~LoginInFlight();

    explicit operator bool() const { return m_entered; }
    // False once the last clean-up has begun: the login must then leave nothing behind.
    bool Holds() const;
    // Cuts the login's waits for its device short.
    const Event& CleanupSignal() const { return m_cleanup; }

private:
    friend void StopLoginsInFlight();

    bool m_entered;
    // Its own, since a wait on it may open a descriptor, which goes with it.
    Event m_cleanup;
};

// For the last clean-up, before it removes the users.
void StopLoginsInFlight();

}  // namespace quorvex
