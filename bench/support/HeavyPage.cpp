/*
 * Builds the page's markup and one PNG in memory when the server object is made, and registers
 * them with the loopback server under their paths. The page then drives itself in the browser: it
 * asks for the pictures, fills its script store, paints its canvas, and fetches the loaded path
 * from its load event. The hits on that path are the reports the header counts.
 */
#include "support/HeavyPage.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace {
const int kParagraphs = 400;
const int kTableRows = 100;
const int kImages = 3;
const int kCanvases = 1;

// With ticking, a timer updates the page every second, as real pages do while hidden.
std::string makePage(bool ticking) {
    std::string page = "<!doctype html><html><head><meta charset=utf-8><title>Heavy page</title><style>";
    // The colour runs from #100 to #499, so it has three digits and stays a valid short form.
    for (int i = 0; i < 400; ++i)
        page += ".c" + std::to_string(i) + "{color:#" + std::to_string(100 + i % 800) +
                ";margin:" + std::to_string(i % 9) + "px;border-radius:" + std::to_string(i % 5) +
                "px;box-shadow:0 1px " + std::to_string(1 + i % 4) + "px #0003}\n";
    page += "article p:nth-child(3n){font-style:italic}td{padding:2px 6px;border:1px solid #ccc}"
            "img,canvas{display:block;max-width:100%}</style></head><body>"
            "<header><h1>Heavy page</h1><span id=clock></span></header>";
    // A different query per picture gives each its own address, so the engine cannot share one
    // decoded bitmap between them.
    for (int i = 0; i < kImages; ++i)
        page += "<img src=\"/image?" + std::to_string(i) + "\" width=640 height=480>";
    for (int i = 0; i < kCanvases; ++i)
        page += "<canvas class=paint width=800 height=600></canvas>";
    page += "<article>";
    // Classes stay within the 400 rules above. The span's class steps by seven: paragraph 100 has
    // class c100 and its span c300.
    for (int i = 0; i < kParagraphs; ++i)
        page += "<p class=c" + std::to_string(i % 400) + ">Paragraph " + std::to_string(i) +
                " of a long article, with <a href=\"#p" + std::to_string(i) +
                "\">a link</a>, <b>bold</b> and "
                "<span class=c" +
                std::to_string((i * 7) % 400) +
                ">styled words</span> that the engine lays out and keeps.</p>";
    page += "</article><table>";
    for (int row = 0; row < kTableRows; ++row) {
        page += "<tr>";
        for (int cell = 0; cell < 8; ++cell)
            page += "<td>" + std::to_string(row * 8 + cell) + "</td>";
        page += "</tr>";
    }
    // The script stands after the canvases, so the query finds them. The load event waits for the
    // pictures.
    page += "</table><script>"
            "addEventListener('load',()=>fetch('/loaded'));"
            "window.store=[];for(let i=0;i<20000;i++)store.push({id:i,name:'item '+i,tags:[i%7,i%11]});"
            "for(const c of document.querySelectorAll('canvas.paint')){const g=c.getContext('2d');"
            "for(let i=0;i<400;i++){g.fillStyle='hsl('+(i*37%360)+',70%,50%)';g.beginPath();"
            "g.arc((i*97)%800,(i*61)%600,20+i%60,0,6.3);g.fill();}}";
    // Joined to the same script element, after the store it updates has been filled.
    if (ticking)
        page += "setInterval(()=>{document.getElementById('clock').textContent=new Date().toISOString();"
                "store[Math.floor(Math.random()*store.length)].seen=Date.now();},1000);";
    page += "</script></body></html>";
    return page;
}

// Noise, so the picture neither compresses nor decodes to a trivial bitmap.
std::string makeImage() {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 640, 480);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    guint32 seed = 12345;
    // Rows start a stride apart, which may be more than the 1920 bytes of pixels in each.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640 * 3; ++x) {
            // The product wraps at 32 bits, and the fixed seed gives the same picture on every
            // run. The low bits repeat quickly, so a higher byte is taken.
            seed = seed * 1103515245u + 12345u;
            pixels[y * stride + x] = static_cast<guchar>(seed >> 16);
        }
    gchar* buffer = nullptr;
    gsize size = 0;
    gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, "png", nullptr, nullptr);
    // The length is passed because a PNG contains zero bytes.
    std::string image(buffer ? buffer : "", size);
    g_free(buffer);
    g_object_unref(pixbuf);
    return image;
}
} // namespace

HeavyPageServer::HeavyPageServer() {
    m_server.page("/page", makePage(true));
    m_server.page("/still", makePage(false));
    m_server.page("/image", makeImage(), "image/png");
    m_server.page(kLoadedPath, "");
}
