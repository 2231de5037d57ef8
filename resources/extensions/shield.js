(function () {
    if (window.__m_shield__)
        return;
    window.__m_shield__ = true;
    var restingShadow = '0 8px 24px rgba(48,209,88,0.15)';
    var display = document.createElement('div');
    display.style.cssText = 'position:fixed;bottom:14px;left:14px;z-index:2147483647;' +
        'background:rgba(10,15,12,0.85);backdrop-filter:blur(10px);-webkit-backdrop-filter:blur(10px);' +
        'border:1px solid rgba(48,209,88,0.3);border-radius:12px;padding:8px 14px;' +
        'font-family:system-ui,-apple-system,sans-serif;font-weight:700;font-size:12px;line-height:1.4;' +
        'color:#fff;display:flex;flex-direction:row;gap:8px;align-items:center;' +
        'box-shadow:' + restingShadow + ';pointer-events:none;' +
        'transition:all 0.3s cubic-bezier(0.175,0.885,0.32,1.275);' +
        'transform:translateY(100px);opacity:0;';
    var glyph = document.createElement('span');
    glyph.style.cssText = 'color:#30D158;font-size:16px;';
    glyph.textContent = '\u26E8';
    var text = document.createElement('span');
    text.id = '__m_shield_cnt__';
    text.textContent = '0 Trackers Blocked';
    display.appendChild(glyph);
    display.appendChild(text);
    document.body.appendChild(display);

    var host = location.hostname.replace('www.', '');
    var count = 0;
    var shown = false;
    new PerformanceObserver(function (list) {
        list.getEntries().forEach(function (entry) {
            if (entry.name.indexOf('http') !== 0 || entry.name.indexOf(host) !== -1)
                return;
            count += 1;
            if (count > 0 && !shown) {
                shown = true;
                display.style.transform = 'translateY(0)';
                display.style.opacity = '1';
            }
            text.textContent = count + ' Blocked';
            display.style.boxShadow = '0 0 20px rgba(48,209,88,0.6)';
            setTimeout(function () { display.style.boxShadow = restingShadow; }, 300);
        });
    }).observe({ type: 'resource', buffered: false });
})();
