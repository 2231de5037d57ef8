(function () {
    if (window.__mfarm_tap__)
        return;
    var taps = [];
    window.__mfarm_tap__ = taps;

    // SVG elements give their class and link as animated values; record their text.
    function text(value) {
        if (typeof value === 'string')
            return value;
        if (value && typeof value.baseVal === 'string')
            return value.baseVal;
        return '';
    }
    document.addEventListener('click', function (event) {
        var target = event.target || {};
        var tap = {
            x: Math.round(event.clientX),
            y: Math.round(event.clientY),
            tag: text(target.tagName),
            id: text(target.id),
            cls: text(target.className),
            txt: text(target.innerText).substring(0, 40).trim(),
            href: text(target.href),
            ts: Date.now()
        };
        taps.push(tap);
        console.log('[MivoFarm\u00B7Tap]', JSON.stringify(tap));
    }, true);
})();
