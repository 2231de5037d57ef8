#pragma once

#include "Models/Downloads/DownloadItem.h"

#include <glibmm/object.h>

#include <memory>

// One download as an element of the downloads list's model: the live item itself, which its row
// observes and acts on.
class DownloadEntry : public Glib::Object {
public:
    static Glib::RefPtr<DownloadEntry> create(std::shared_ptr<DownloadItem> item) {
        return Glib::make_refptr_for_instance(new DownloadEntry(std::move(item)));
    }

    const std::shared_ptr<DownloadItem>& item() const { return m_item; }

protected:
    explicit DownloadEntry(std::shared_ptr<DownloadItem> item)
        : Glib::ObjectBase(typeid(DownloadEntry)), m_item(std::move(item)) {}

private:
    std::shared_ptr<DownloadItem> m_item;
};
