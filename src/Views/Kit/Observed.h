#pragma once

#include <sigc++/sigc++.h>

#include <memory>
#include <utility>

// One model object a view follows that may be swapped for another (the active tab of a space,
// the item a reused row shows): it holds the object and its connection to the object's
// `changed`, so the view's handler runs after each change of the object held now and never for
// one it has let go.
template <typename Model> class Observed {
public:
    explicit Observed(sigc::slot<void()> changed) : m_changed(std::move(changed)) {}
    ~Observed() { m_connection.disconnect(); }
    Observed(const Observed&) = delete;
    Observed& operator=(const Observed&) = delete;

    // Follows the object (none: nothing) in place of the one before; false when it is the one
    // held already, which stays as it is.
    bool follow(std::shared_ptr<Model> object) {
        if (object == m_object)
            return false;
        m_connection.disconnect();
        m_object = std::move(object);
        if (m_object)
            m_connection = m_object->changed.connect(m_changed);
        return true;
    }

    const std::shared_ptr<Model>& get() const { return m_object; }
    Model* operator->() const { return m_object.get(); }
    Model& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    std::shared_ptr<Model> m_object;
    sigc::slot<void()> m_changed;
    sigc::connection m_connection;
};
