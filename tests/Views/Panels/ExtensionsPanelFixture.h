#pragma once

#include "Models/Extensions/ExtensionCoding.h"
#include "Models/Extensions/TestExtension.h"
#include "PanelsFixture.h"
#include "Views/Kit/RootWindow.h"
#include "Views/Panels/ExtensionGalleryCard.h"
#include "Views/Panels/ExtensionPanel.h"
#include "Views/Panels/ExtensionRow.h"
#include "Views/Panels/PackageConfirmation.h"
#include "Views/Panels/PackageImport.h"
#include "Views/Panels/PackageOpenPanel.h"
#include "support/SimulatedInput.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A package as another author writes one: a script, and a version, author and tagline to show.
inline MivoExtension package(const std::string& id, const std::string& name,
                             MivoExtension::RunAt runAt = MivoExtension::RunAt::documentEnd,
                             bool isEnabled = true) {
    MivoExtension record = extension(id, runAt, isEnabled);
    record.name = name;
    record.version = "2.0";
    record.author = "Someone Else";
    record.tagline = "Does things";
    record.js = "document.title = 'imported';";
    return record;
}

// An extensions panel as the window presents it, with package files in the temporary home and
// an open dialog that answers what the test says.
class ExtensionsPanelFixture : public PanelsFixture {
protected:
    // Stands for the open dialog: it remembers that it was asked and answers when told.
    struct AnsweringPanel : PackageOpenPanel {
        int asked = 0;
        Answer pending;
        void choose(Gtk::Window*, Answer answer) override {
            ++asked;
            pending = std::move(answer);
        }
    };

    ~ExtensionsPanelFixture() override {
        // A test that shortened the lines' time leaves the next one the usual times.
        PackageImport::successMilliseconds = 2500;
        PackageImport::errorMilliseconds = 3000;
    }

    template <typename View> View& open(Presentation presentation, const char* name) {
        View& panel = present<View>(presentation, name);
        auto answering = std::make_unique<AnsweringPanel>();
        dialog = answering.get();
        panel.packageImport().setOpenPanel(std::move(answering));
        return panel;
    }

    std::string packageFile(const std::string& name, const std::string& text) {
        std::string path = home.root() + "/" + name;
        TempHome::writeFile(path, text);
        return path;
    }
    std::string packageFile(const std::string& name, const MivoExtension& extension) {
        return packageFile(name, *ExtensionCoding::encodePackage(extension));
    }

    // Picks the file in the open dialog the import button opens.
    void importThroughDialog(ExtensionPanel& panel, const std::string& path) {
        click(&panel.packageImport().importButton());
        ASSERT_TRUE(dialog && dialog->pending);
        auto answer = std::move(dialog->pending);
        answer(path);
    }
    // The question the import asks, once it shows.
    PackageConfirmation* confirmation(ExtensionPanel& panel) {
        PackageConfirmation* asked = panel.packageImport().confirmation();
        EXPECT_NE(asked, nullptr);
        if (asked) {
            EXPECT_TRUE(runUntil([&] { return asked->get_mapped(); }));
        }
        return asked;
    }

    // The sheet the question is asked in.
    static Gtk::Window& sheetOf(PackageConfirmation& asked) {
        Gtk::Window* sheet = windowOf(asked);
        EXPECT_NE(sheet, nullptr);
        return *sheet;
    }

    static std::vector<std::string> rowIds(const ExtensionPanel& panel) {
        std::vector<std::string> ids;
        for (auto* row : panel.rows())
            ids.push_back(row->extensionId());
        return ids;
    }
    static std::vector<std::string> cardIds(const ExtensionPanel& panel) {
        std::vector<std::string> ids;
        for (auto* card : panel.cards())
            ids.push_back(card->extensionId());
        return ids;
    }
    static bool drawn(Gtk::Widget* widget) { return widget && widget->is_drawable(); }
    static std::vector<std::string> texts(Gtk::Widget& root, const std::string& name) {
        std::vector<std::string> found;
        walk(root, [&](Gtk::Widget& widget) {
            if (std::string(widget.get_name()) == name)
                if (auto* label = dynamic_cast<Gtk::Label*>(&widget))
                    found.push_back(label->get_text());
        });
        return found;
    }

    AnsweringPanel* dialog = nullptr;
};
