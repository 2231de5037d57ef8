(function () {
    if (window.__m_zenscroll__)
        return;
    window.__m_zenscroll__ = true;
    var restingBackground = 'rgba(20,20,28,0.9)';
    var button = document.createElement('div');
    button.style.cssText = 'position:fixed;bottom:60px;right:14px;width:44px;height:44px;border-radius:24px;' +
        'z-index:2147483647;background:' + restingBackground + ';' +
        'backdrop-filter:blur(10px);-webkit-backdrop-filter:blur(10px);' +
        'border:1px solid rgba(94,92,230,0.4);box-shadow:0 4px 16px rgba(0,0,0,0.4);' +
        'color:#5E5CE6;font-size:20px;display:flex;align-items:center;justify-content:center;' +
        'cursor:pointer;user-select:none;-webkit-user-select:none;transition:all 0.2s;';
    button.textContent = '\u23E9';
    button.addEventListener('mouseenter', function () { button.style.transform = 'scale(1.1)'; });
    button.addEventListener('mouseleave', function () { button.style.transform = 'scale(1)'; });
    var timer = null;
    button.addEventListener('click', function () {
        if (timer === null) {
            button.textContent = '\u23F8';
            button.style.background = 'rgba(94,92,230,0.2)';
            timer = setInterval(function () { window.scrollBy(0, 1); }, 16);
        } else {
            clearInterval(timer);
            timer = null;
            button.textContent = '\u23E9';
            button.style.background = restingBackground;
        }
    });
    document.body.appendChild(button);
})();
