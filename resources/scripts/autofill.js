// Called with the arguments `username` and `password`, which arrive as data, never as code.
var setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set;
function fill(field, value) {
  setter.call(field, value);
  field.dispatchEvent(new Event("input", { bubbles: true }));
  field.dispatchEvent(new Event("change", { bubbles: true }));
}
var users = document.querySelectorAll(
  'input[type="text"], input[type="email"], input[name="username"], input[name="login"], input[name="email"], ' +
  'input[autocomplete="username"], input[autocomplete="email"]');
if (users.length > 0) fill(users[0], username);
var passwords = document.querySelectorAll('input[type="password"]');
if (passwords.length > 0) fill(passwords[0], password);
