#pragma once

namespace Zeltor {

/// A manager that is made on first use, and finishes setting itself up once it can be reached.
class ISingleton {
protected:
    ~ISingleton() = default;

    /// Once, when `S()` already gives this instance; for a component, after `OnCreate`.
    virtual void OnSingletonInit() {}
};

} // namespace Zeltor
